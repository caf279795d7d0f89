// The cloud save's three overlays as the shell shows them: the save indicator saveMc that
// slides in while an operation runs (with a watchdog that hides it whatever happens), the
// retrieve popup RT_POP (busy or failed) and the choice popup SYNC_POP with its confirm step
// `alert`. It only sets pages, positions, texts and visibility; the choices are the sync's.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/clip.h"
#include "platform/time/scheduler.h"
#include "platform/tween/tweener.h"
#include "services/cloud/cloud_sync_host.h"

namespace qv::services {

class CloudOverlays {
public:
    static constexpr double kIndicatorShownX = 20;
    static constexpr double kIndicatorHiddenX = -100;
    static constexpr time::Millis kIndicatorSlideMs = 500;
    static constexpr time::Millis kIndicatorWatchdogMs = 9000;

    explicit CloudOverlays(CloudSyncHost& host);
    ~CloudOverlays();
    CloudOverlays(const CloudOverlays&) = delete;
    CloudOverlays& operator=(const CloudOverlays&) = delete;

    // The overlays as created: the indicator out of sight and still, both popups hidden, the
    // spinner still, RT_POP's close button wired.
    void reset();

    // The indicator: slides in and animates when `signedIn`; the watchdog is armed either way.
    void CheckTimeToSave(bool signedIn);
    // Slides it out when `signedIn`; cancels the watchdog.
    void CheckTimeToSaveEnd(bool signedIn);
    bool indicatorShown() const;

    // RT_POP busy: no close button, the busy text, the spinner playing.
    void ShowRetrievePop();
    // RT_POP failed: the close button, the error text, the spinner still.
    void ShowRetrievePopErr();
    void hideRetrievePop();
    bool retrievePopBusy() const;

    // SYNC_POP over the screen: its texts in the language, cloud_alert on page `kind`, the
    // four counts written, the confirm step hidden.
    struct Counts {
        std::string cloudLevels, localLevels, cloudCoins, localCoins;
    };
    void fillCounts(const Counts& counts);
    void showSyncPop(int kind);
    void hideSyncPop();
    bool syncPopShown() const;
    // The confirm step on page 1 (keep local) or 2 (take cloud), or hidden.
    void showAlert(int page);
    void hideAlert();
    // The popup's buttons to these handlers (null: unwired).
    struct Buttons {
        std::function<void()> LoadlocalSave, LoadcloudSave, yes, no, btnClose;
    };
    void wireSyncPop(const Buttons& buttons);

private:
    display::Clip* part(const char* overlay, const char* path) const;
    void setShown(const char* overlay, const char* path, bool shown);
    void languagePages(const char* overlay, std::initializer_list<const char*> children);
    void showRetrieveState(bool failed);
    void SaveMcComplete();
    void ShowSaveMc();
    void hideIndicatorAtOnce();

    CloudSyncHost& host_;
    tween::Tweener tweener_;
    time::TimerId watchdog_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv::services
