// The device's game-services client as the game uses it: availability of the services with
// a resolution dialog, initialisation, sign-in through an account chooser the player can
// cancel, sign-out, the player's information, leaderboard scores and saved games (list,
// open, create, save; conflicts are reported, not resolved). Every answer arrives later as
// a scheduler event, never inside the call. The desktop client talks to quorvane-games; a
// phone build puts the device's own services behind this interface.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gameservices {

enum class Availability {
    Success,
    ServiceMissing,   // resolvable: the services can be installed or started
    UpdateRequired,   // resolvable: they are too old for this game
    ServiceDisabled,  // resolvable: the player switched them off
    ServiceInvalid,   // not resolvable
};
std::string_view availabilityName(Availability a);
bool parseAvailability(std::string_view name, Availability& out);
bool isUserResolvable(Availability a);

struct Player {
    std::string id;
    std::string displayName;
};

// One saved game: what the game reads and writes, and the revision it was read at, which a
// save names as the one it replaces.
struct SavedGame {
    std::string name;
    std::string description;
    std::vector<std::uint8_t> data;
    std::int64_t revision = 0;  // 0: never saved

    std::string_view text() const { return {reinterpret_cast<const char*>(data.data()), data.size()}; }
    void setText(std::string_view t) { data.assign(t.begin(), t.end()); }
};

struct SignInResult {
    bool signedIn = false;
    std::string message;  // why not: "cancelled", a server's refusal, a network failure
};

enum class OpenStatus { Success, Failed, NotFound, Error };
enum class SaveStatus { Success, Conflict, Error };

struct ListResult {
    bool ok = false;
    std::vector<SavedGame> games;  // names, descriptions and revisions; no data
    std::string message;
};
struct OpenResult {
    OpenStatus status = OpenStatus::Error;
    SavedGame game;
    std::string message;
};
struct CreateResult {
    bool ok = false;
    SavedGame game;
    std::string message;
};
struct SaveResult {
    SaveStatus status = SaveStatus::Error;
    // Success: the game at its new revision. Conflict: the revision the service holds.
    std::int64_t revision = 0;
    std::string message;
};

class GameServices {
public:
    virtual ~GameServices() = default;

    // Whether this device has a game-services client at all.
    virtual bool isSupported() const = 0;
    virtual void checkAvailability(std::function<void(Availability)> done) = 0;
    // Shows the services' own dialog that offers to resolve `a`; the game does not wait for
    // its outcome. False when `a` is not resolvable.
    virtual bool showResolutionDialog(Availability a) = 0;
    // `savedGames`: the game uses saved games. `done` runs once the client is ready.
    virtual void initialise(bool savedGames, std::function<void()> done) = 0;
    virtual bool isSignedIn() const = 0;
    // The signed-in player; nullopt when signed out.
    virtual std::optional<Player> player() const = 0;
    // Lets the player choose an account; a cancelled chooser is a failure "cancelled".
    virtual void signIn(std::function<void(SignInResult)> done) = 0;
    // Always succeeds on the device: the account is forgotten there.
    virtual void signOut(std::function<void()> done) = 0;

    virtual bool supportsLeaderboards() const = 0;
    virtual void submitScore(const std::string& leaderboardId, std::int64_t score,
                             std::function<void(bool ok)> done) = 0;

    virtual bool supportsSavedGames() const = 0;
    virtual void listSavedGames(std::function<void(ListResult)> done) = 0;
    virtual void openSavedGame(const std::string& name, std::function<void(OpenResult)> done) = 0;
    virtual void createSavedGame(const std::string& name, std::function<void(CreateResult)> done) = 0;
    // Saves `game` over the revision it names; a newer revision on the service is a conflict.
    virtual void saveSavedGame(const SavedGame& game, std::function<void(SaveResult)> done) = 0;
};

}  // namespace qv::gameservices
