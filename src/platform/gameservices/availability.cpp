// Names of the availability results, and which of them the player can resolve.
#include "platform/gameservices/game_services.h"

namespace qv::gameservices {

// Maps availability values to names and back, and tells which can be resolved. Parsing compares
// against availabilityName, so the two directions cannot disagree on spelling; a new value needs a
// case here and an entry in the parser's list.
std::string_view availabilityName(Availability a) {
    switch (a) {
        case Availability::Success: return "success";
        case Availability::ServiceMissing: return "serviceMissing";
        case Availability::UpdateRequired: return "updateRequired";
        case Availability::ServiceDisabled: return "serviceDisabled";
        case Availability::ServiceInvalid: return "serviceInvalid";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "serviceInvalid";
}

bool parseAvailability(std::string_view name, Availability& out) {
    for (Availability a : {Availability::Success, Availability::ServiceMissing, Availability::UpdateRequired,
                           Availability::ServiceDisabled, Availability::ServiceInvalid}) {
        if (availabilityName(a) == name) {
            out = a;
            return true;
        }
    }
    // `out` keeps its old value when no name matches exactly, case included.
    return false;
}

bool isUserResolvable(Availability a) {
    return a == Availability::ServiceMissing || a == Availability::UpdateRequired ||
           a == Availability::ServiceDisabled;
}

}  // namespace qv::gameservices
