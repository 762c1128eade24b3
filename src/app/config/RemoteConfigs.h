#pragma once

#include <map>
#include <vector>

namespace tricklet {

namespace Kestrel {
class JsonFields;
}

/// The floating reward bubble.
struct AdBubbleConfig {
    bool isOpen = false;
    /// The first normal level that may have one.
    int lvLimit = 0;
    /// Seconds in a level before it may show, and how long it stays.
    int limitSec = 0, appearSec = 0;

    void Bind(Kestrel::JsonFields& f);
};

/// One gift pack.
struct PckDetailModel {
    /// The levels after which it is offered.
    std::vector<int> nos;
    int reward = 0;
    bool isGift = false;
    /// Chances from 0 to 1.
    float appearRate = 0, doubleRate = 0;

    void Bind(Kestrel::JsonFields& f);
};

/// The gift packs offered after levels.
struct PckPlusConfig {
    bool isOpen = false;
    std::vector<PckDetailModel> details;
    int limitSec = 0;
    /// A player with more tips than this is offered none.
    int keysLimit = 0;

    void Bind(Kestrel::JsonFields& f);
};

/// The same by level number.
struct AdGiftStruct {
    std::map<int, PckDetailModel> levelPckDetailPair;
    PckPlusConfig pckPlusConfig;
};

/// The hint button draws attention to itself from this level, after this many seconds.
struct TipHighLightConfig {
    int level = 10, secs = 30;

    void Bind(Kestrel::JsonFields& f);
};

}  // namespace tricklet
