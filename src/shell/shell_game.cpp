// The game the app runs; see shell_game.h.
#include "shell/shell_game.h"

#include <cstdio>
#include <filesystem>

#include "content/languages.h"
#include "content/text_table.h"
#include "platform/ads/local_consent_service.h"
#include "platform/gameservices/local_game_services.h"
#include "platform/ads/local_rewarded_video_service.h"
#include "platform/store/local_app_update_service.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"
#include "platform/record/json_codec.h"
#include "platform/system/app_descriptor.h"
#include "platform/system/link_opener.h"
#include "platform/system/system_link_opener.h"
#include "shell/dialog_texts.h"
#include "shell/game_shell.h"
#include "shell/shell_behaviours.h"
#include "shell/shell_services.h"
#include "shell/state/state_file.h"

namespace qv::shell {

// Assembles the services the shell needs, starts the shell as a clip on the stage and passes the
// app's lifecycle events to it. The constructor only stores the parts it was given; start() fills
// the gaps with local implementations, registers the behaviours, loads the app package unless the
// host already has it, and creates the shell. If a package step or the creation fails, fail()
// records and displays the message and shell_ stays null. The event handlers test for that, so
// they do nothing before a successful start.
ShellGame::ShellGame(host::Services& host, ShellGameParts parts)
    : host_(host),
      storage_(host.dataDir),
      consent_(std::move(parts.consent)),
      gameServices_(std::move(parts.gameServices)),
      rewarded_(std::move(parts.rewarded)),
      appUpdate_(std::move(parts.appUpdate)),
      openLink_(std::move(parts.openLink)),
      share_(std::move(parts.share)) {}

ShellGame::~ShellGame() {
    // The shell goes first: it holds timers and clips that reach the services below.
    if (shell_ && shell_->parent()) shell_->parent()->removeChild(shell_.get());
    // The stage's hold was dropped just above, so this releases the game's own while the services
    // still exist.
    shell_.reset();
}

void ShellGame::fail(const std::string& message) {
    startError_ = message;
    std::fprintf(stderr, "quorvane: %s\n", message.c_str());
    // Said on the screen too: a player must not stare at a blank window.
    display::TextStyle style;
    style.size = 24;
    style.color = 0xF2F2F2;
    style.align = display::TextAlign::Center;
    // 80 less than the stage, and placed at x 40 below, which leaves 40 on both sides.
    style.width = display::Stage::kWidth - 80;
    style.height = 200;
    errorText_ = std::make_shared<display::TextField>(display::TextSpec{message, "en", style});
    errorText_->setName("startError");
    errorText_->setPosition(40, 240);
    host_.stage.root().addChild(errorText_);
}

void ShellGame::start() {
    // A failure here is not fatal: the game goes on, only without lasting progress.
    if (auto made = storage_.ensureDirectory(); !made) {
        std::fprintf(stderr, "quorvane: %s: progress will not be kept\n", made.error.c_str());
    }
    // If the built-in table cannot be made, texts_ stays null, and the services and text callbacks
    // below receive that null.
    if (auto table = content::TextTable::builtIn()) {
        texts_ = std::make_unique<content::TextTable>(std::move(*table));
    }
    // The order of preference is the opener given in the parts, then the host's, then one made
    // here; a headless run gets one that records links instead of launching anything.
    if (!openLink_) openLink_ = host_.openLink;
    if (!openLink_) {
        std::shared_ptr<system::LinkOpener> opener;
        if (host_.headless) {
            opener = std::make_shared<system::RecordingLinkOpener>();
        } else {
            opener = std::make_shared<system::SystemLinkOpener>();
        }
        // The lambda holds the shared pointer by value, which keeps the opener alive as long as
        // any copy of the function, including the one in the services.
        openLink_ = [opener](const std::string& link) { return opener->open(link); };
    }
    if (!share_) {
        if (host_.headless) {
            share_ = std::make_unique<system::RecordingShare>();
        } else {
            share_ = std::make_unique<system::ClipboardShare>();
        }
    }
    const system::AppDescriptor descriptor = system::appDescriptor();
    if (!consent_) {
        // The language is asked for each time the texts are needed, not now: shell_ is still null
        // at this point, and the player may switch language later. The video and game-services
        // texts work the same way.
        consent_ = std::make_unique<ads::LocalConsentService>(
            host_.scheduler, host_.stage, storage_, ads::localConsentConfig(host_.config),
            [this] { return consentTexts(texts_.get(), shell_ ? shell_->languge() : std::string("english")); });
    }
    if (!appUpdate_) {
        appUpdate_ = std::make_unique<store::LocalAppUpdateService>(host_.scheduler,
                                                                    store::localAppUpdateConfig(host_.config));
    }
    if (!rewarded_) {
        rewarded_ = std::make_unique<ads::LocalRewardedVideoService>(
            host_.scheduler, host_.stage, ads::localRewardedConfig(host_.config),
            [this] { return videoTexts(texts_.get(), shell_ ? shell_->languge() : std::string("english")); });
    }
    if (!gameServices_) {
        gameServices_ = std::make_unique<gameservices::LocalGameServices>(
            host_.scheduler, host_.stage, host_.http, storage_, gameservices::localGameServicesConfig(host_.config),
            [this] { return gameServicesTexts(texts_.get(), shell_ ? shell_->languge() : std::string("english")); });
    }
    // Kept on the heap in a member because the behaviour factories store its address. The
    // initialisers are positional, so their order must match the fields of ShellServices; the
    // optional pointers are set by name afterwards.
    services_ = std::make_unique<ShellServices>(ShellServices{
        host_.scheduler, host_.stage, host_.classes, host_.behaviours, host_.audio, host_.config, host_.bundleDir,
        storage_, host_.http, *consent_, *rewarded_, host_.display, openLink_, texts_.get(), AppIdentity{std::string(descriptor.id), std::string(descriptor.version)},
        program_, host_.requestQuit});
    services_->pointer = host_.pointer;
    services_->appUpdate = appUpdate_.get();
    services_->gameServices = gameServices_.get();
    services_->analytics = host_.analytics;
    services_->share = share_.get();
    // Must come before the package is loaded, since the loader is given this registry to resolve
    // the behaviours its clips name.
    registerShellBehaviours(host_.behaviours, *services_);

    // A host may have added the package already; it is then used as it is and no file is read.
    if (!host_.classes.hasPackage(kAppPackage)) {
        const auto file = std::filesystem::path(host_.bundleDir) / (std::string(kAppPackage) + ".qpk");
        auto package = packages::loadPackageFile(file, host_.behaviours);
        if (!package) {
            fail("The game cannot start: its package " + std::string(kAppPackage) + " could not be loaded (" +
                 package.error() + "). Please reinstall the game.");
            return;
        }
        if (auto added = host_.classes.add(std::move(*package)); !added) {
            fail("The game cannot start: " + added.error());
            return;
        }
    }
    // Null either when the class is missing or when its clip was built with another behaviour than
    // GameShell; one message covers both.
    shell_ = std::dynamic_pointer_cast<GameShell>(host_.classes.instantiateClip(GameShell::kClassName));
    if (!shell_) {
        fail(std::string("The game cannot start: its package has no class ") + GameShell::kClassName +
             " with the behaviour " + GameShell::kBehaviour + ".");
        return;
    }
    host_.stage.root().addChild(shell_);
}

void ShellGame::onDeactivate() {
    if (!shell_) return;
    // The flag changes before the handler runs, so anything deActivate() triggers already sees the
    // app as inactive; onActivate keeps the same order.
    shell_->setAppActive(false);
    shell_->deActivate();
}

void ShellGame::onActivate() {
    if (!shell_) return;
    shell_->setAppActive(true);
    shell_->Activate();
}

void ShellGame::onBack() {
    // Before the shell takes the Back key the platform's default would apply; the desktop
    // has none, so the key then does nothing either.
    if (shell_) shell_->buttonPressed();
}

void ShellGame::onQuit() {
    // Without a shell there is no state to save, so quitting after a failed start writes nothing
    // from here.
    if (shell_) shell_->lifecycle().saveState();
}

display::Clip* ShellGame::mainClip() { return shell_.get(); }

bool ShellGame::workingInBackground() const {
    // True while a level package is being written or a promotion is downloading; either one is
    // enough.
    return shell_ && (shell_->levelPackages().download().writing() || shell_->promotion().downloading());
}

std::optional<nlohmann::json> ShellGame::recordValue(const std::string& key) {
    // Reads the stored file, not the running shell's record, so changes not yet saved do not
    // appear.
    const StateFile file(storage_);
    StateFile::ReadResult read = file.read();
    // An unreadable file and an absent key give the same empty result, so a caller cannot tell
    // them apart.
    if (read.status != StateFile::Status::Read || !read.record.has(key)) return std::nullopt;
    return record::toJson(read.record.get(key));
}

}  // namespace qv::shell
