/*
 * Checks that records turn into JSON and back without loss, and how forgiving the reading is.
 * Ledger brings together a base record, numbers, a list and an ordered map; missing, unknown and
 * null values are tolerated in it, but values of the wrong kind or range throw a DataError.
 */
#include <gmock/gmock.h>

#include "platform/assets/Codec.h"
#include "platform/core/OrderedMap.h"

namespace Platform {
namespace {

struct Entry {
    std::string Id;
    FIELDS(Entry, (), Id);
};

struct Ledger : Entry {
    std::int64_t Ticks = 0;
    int Count = 7;
    float Share = 0;
    std::vector<Entry> Entries;
    OrderedMap<std::string, bool> Flags;
    FIELDS(Ledger, (Entry), Ticks, Count, Share, Entries, Flags);
};

TEST(Json, RoundTripsARecordExactly) {
    // Ticks is above 2^53, so it would lose its last digit if it passed through a double. The
    // flags stand in unsorted order, which must survive.
    const std::string text = R"({"Id":"a\"\n等级","Ticks":5250000000000000001,"Count":-3,"Share":0.1,)"
                             R"("Entries":[{"Id":"x"}],"Flags":{"z":true,"a":false}})";
    EXPECT_EQ(ToJson(FromJson<Ledger>(Json::Parse(text))).ToText(), text);
}

TEST(Json, ARealReadsBackAsItWasWritten) {
    for (const float share : {-0.f, 0.f, 0.1f, -3.4028235e38f, 1e-45f}) {
        Ledger ledger;
        ledger.Share = share;
        const std::string text = ToJson(ledger).ToText();
        const auto again = FromJson<Ledger>(Json::Parse(text));
        EXPECT_EQ(ToJson(again).ToText(), text);
        // Compares the sign bit because -0 and 0 are equal as numbers.
        EXPECT_EQ(std::signbit(again.Share), std::signbit(share)) << text;
    }
}

TEST(Json, OfAStoredRecordMayLackKeysAddKeysAndHoldNulls) {
    // Count is missing and keeps its default 7. The null entry is dropped while the empty object
    // becomes an Entry, so one remains.
    const auto ledger = FromJson<Ledger>(Json::Parse(R"({"New":1,"Id":null,"Entries":[null,{}],"Flags":null})"));
    EXPECT_EQ(ledger.Count, 7);
    EXPECT_EQ(ledger.Entries.size(), 1);
}

TEST(Json, ThatCannotBeTheRecordIsAnError) {
    // The 100000 open brackets must end in an error and not exhaust the stack. 3000000000 is too
    // large for an int, and 1e30 for 64 bits.
    for (const std::string& text : {std::string(), std::string("[]"), std::string("{} x"), std::string(100000, '['),
                                    std::string(R"({"Count":3000000000})"), std::string(R"({"Count":1.5})"),
                                    std::string(R"({"Ticks":1e30})"), std::string(R"({"Entries":{}})")}) {
        EXPECT_THROW(FromJson<Ledger>(Json::Parse(text)), DataError) << text.substr(0, 30);
    }
}

}  // namespace
}  // namespace Platform
