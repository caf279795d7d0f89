// The desktop's game-services client: talks to quorvane-games over the platform's HTTP
// client and draws its account chooser and resolution dialog on the stage. The session (a
// secret token: never logged or shown) is kept owner-only in private storage, so a player
// signed in stays signed in across launches until they sign out or the server forgets the
// session. Signing in needs the device key, read from the file the server wrote, which only
// the same system user can read. Configuration, `config["gameServices"]`:
//
//   {"supported": true, "base": "http://127.0.0.1:8643/", "keyFile": "/path/games.db.key",
//    "availability": "auto", "leaderboards": true, "savedGames": true, "timeoutMs": 10000}
//
// "availability" other than "auto" forces that answer (e.g. "updateRequired").
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/gameservices/dialog_texts.h"
#include "platform/gameservices/game_services.h"
#include "platform/net/http_service.h"
#include "platform/storage/private_storage.h"
#include "platform/time/scheduler.h"

namespace qv::display {
class Stage;
class Clip;
}

namespace qv::gameservices {

struct LocalGameServicesConfig {
    bool supported = true;
    std::string base = "http://127.0.0.1:8643/";
    std::string keyFile;
    std::optional<Availability> forcedAvailability;
    bool leaderboards = true;
    bool savedGames = true;
    time::Millis timeoutMs = 10000;
};

// Reads `config["gameServices"]`; missing or mistyped values keep their defaults.
LocalGameServicesConfig localGameServicesConfig(const nlohmann::json& config);

class LocalGameServices final : public GameServices {
public:
    static constexpr const char* kSessionFile = "gameservices/session.json";
    using TextsProvider = std::function<DialogTexts()>;

    LocalGameServices(time::Scheduler& scheduler, display::Stage& stage, net::HttpService& http,
                      const storage::PrivateStorage& storage, LocalGameServicesConfig config,
                      TextsProvider texts = {});
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    bool isSupported() const override { return config_.supported; }
    void checkAvailability(std::function<void(Availability)> done) override;
    bool showResolutionDialog(Availability a) override;
    void initialise(bool savedGames, std::function<void()> done) override;
    bool isSignedIn() const override { return session_.has_value(); }
    std::optional<Player> player() const override;
    void signIn(std::function<void(SignInResult)> done) override;
    void signOut(std::function<void()> done) override;
    bool supportsLeaderboards() const override { return config_.leaderboards; }
    void submitScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> done) override;
    bool supportsSavedGames() const override { return config_.savedGames; }
    void listSavedGames(std::function<void(ListResult)> done) override;
    void openSavedGame(const std::string& name, std::function<void(OpenResult)> done) override;
    void createSavedGame(const std::string& name, std::function<void(CreateResult)> done) override;
    void saveSavedGame(const SavedGame& game, std::function<void(SaveResult)> done) override;

    bool chooserShowing() const { return chooser_ != nullptr; }
    bool dialogShowing() const { return dialog_ != nullptr; }

private:
    struct Session {
        std::string token;
        Player player;
    };
    // One answer of the server: `reached` false when no HTTP answer came at all.
    struct Reply {
        bool reached = false;
        int status = 0;
        nlohmann::json body;  // discarded when the body is not JSON
        std::string error;
    };
    enum class Auth { None, Device, Session };

    void request(net::HttpMethod method, const std::string& path, const nlohmann::json& body, Auth auth,
                 std::function<void(Reply)> done);
    void later(std::function<void()> task);
    void loadSession();
    void keepSession(Session session);
    void dropSession();
    // A call that needs a session answers "not signed in" at once when there is none.
    bool needSession(std::function<void()> refuse);
    void showChooser(const std::vector<Player>& accounts);
    void chosen(std::optional<Player> player);
    void finishSignIn(SignInResult result);
    void removePanel(std::shared_ptr<display::Clip>& panel);
    DialogTexts texts() const;

    time::Scheduler& scheduler_;
    display::Stage& stage_;
    net::HttpService& http_;
    const storage::PrivateStorage& storage_;
    LocalGameServicesConfig config_;
    TextsProvider texts_;
    std::optional<Session> session_;
    std::function<void(SignInResult)> signingIn_;  // the sign-in under way, if any
    std::shared_ptr<display::Clip> chooser_;
    std::shared_ptr<display::Clip> dialog_;
    std::map<std::uint64_t, net::RequestHandle> requests_;  // cancelled with the client
    std::uint64_t nextRequest_ = 1;
    std::set<time::TimerId> pending_;
};

// Whether `name` can name a saved game or a leaderboard: 1 to 100 of A-Z a-z 0-9 . _ -.
bool isValidName(std::string_view name);

}  // namespace qv::gameservices
