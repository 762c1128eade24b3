/*
 * Tests the byte layout of the records that game and host exchange, and of the language tables.
 * Fixed samples are written and read back against expected hex, then short, odd and randomly
 * damaged bytes are read. Records are lenient about some missing parts and throw a RangeError for
 * others, and the tests fix which is which. The damage comes from seeded generators, so each run
 * repeats the same cases.
 */
#include <random>

#include <gmock/gmock.h>

#include "sdk/i18n/LanguageTextAsset.h"
#include "sdk/records/AdRecords.h"
#include "sdk/records/AnalyticsRecords.h"
#include "sdk/records/NativeDataReader.h"
#include "sdk/records/NativeDataWriter.h"
#include "support/Hex.h"

namespace tricklet::HostSDK {
namespace {

// Checks both directions against the same bytes, so a mistake made alike in writer and reader
// still shows. The spaces in the hex only group the fields.
template <class T>
void ExpectWire(const T& record, std::string_view hex) {
    EXPECT_EQ(ToBytes(record), Hex(hex)) << hex;
    EXPECT_EQ(FromBytes<T>(Hex(hex)), record) << hex;
}

TEST(Records, HaveTheAgreedBytes) {
    ExpectWire(StringNativeData{"abc"}, "03000000 616263");
    // A null string has the length -1 and an empty one 0, so the two stay distinct on the wire.
    ExpectWire(StringNativeData{}, "FFFFFFFF");
    ExpectWire(StringNativeData{""}, "00000000");
    ExpectWire(BoolNativeData{true}, "01");
    ExpectWire(IntNativeData{-1}, "FFFFFFFF");
    ExpectWire(FloatNativeData{1}, "0000803F");
    ExpectWire(HostAgentAdsReturn{}, "01000000 FFFFFFFF");
    // A nested record is preceded by a byte that tells whether it is there: 01 with a null
    // dictionary here, a single 00 in the next sample.
    ExpectWire(OnEventPlusNativeData{EventPlatform::UMeng, "a", StringDictNativeData{}},
               "04000000 0100000061 01 FFFFFFFF");
    ExpectWire(OnEventPlusNativeData{EventPlatform::UMeng, "a"}, "04000000 0100000061 00");
    ExpectWire(StringDictNativeData{TextPairs{{"k", std::nullopt}}}, "01000000 01 010000006B FFFFFFFF");
    // Each entry holds its key, a kind, and then room for a text, a whole number and a fraction,
    // of which the kind says which one counts. The value true has no kind of its own and is
    // written as kind 0 with a null text and zeros.
    ExpectWire(DictNativeData{{{{"a", "é"}, {"b", 2}, {"c", 1.0f}, {"d", true}}}},
               "04000000"
               "01 0100000061 00000000 02000000C3A9 00000000 00000000"
               "01 0100000062 01000000 FFFFFFFF     02000000 00000000"
               "01 0100000063 02000000 FFFFFFFF     00000000 0000803F"
               "01 0100000064 00000000 FFFFFFFF     00000000 00000000");
    ExpectWire(PXCommonData{"a", std::nullopt, -1}, "0100000061 FFFFFFFF FFFFFFFF");
    ExpectWire(DepathDataIncentiveAd{"a", true}, "0100000061 01");
    // The lowest byte comes first: 258 is 0x0102 and is written as 02010000.
    ExpectWire(DepthDataLevel{"a", 4, 9, std::vector{StringNativeData{"h"}}, 258},
               "0100000061 04000000 09000000 01000000 01 0100000068 02010000");
    ExpectWire(NativeAdDatas{std::vector{NativeAdData{7, "n", "p", "i"}}},
               "01000000 01 07000000 010000006E 0100000070 0100000069");
}

TEST(Records, ShortOrOddDataReadsAsAgreed) {
    EXPECT_TRUE(FromBytes<BoolNativeData>(Hex("02")).Data);
    EXPECT_EQ(FromBytes<StringNativeData>({}).Data, std::nullopt);
    // Any negative length reads as null, here -2.
    EXPECT_EQ(FromBytes<StringNativeData>(Hex("FEFFFFFF")).Data, std::nullopt);
    // Invalid UTF-8 is replaced byte by byte: one mark for FF and two for the character that is
    // cut off.
    EXPECT_EQ(FromBytes<StringNativeData>(Hex("04000000 61 FF E282")).Data, "a\uFFFD\uFFFD\uFFFD");
    // A number cut short throws, whereas a missing nested record or a cut-off list count reads as
    // null.
    EXPECT_THROW(FromBytes<IntNativeData>(Hex("010203")), RangeError);
    EXPECT_EQ(FromBytes<OnEventPlusNativeData>(Hex("04000000 0100000061")).Data, std::nullopt);
    EXPECT_EQ(FromBytes<NativeAdDatas>(Hex("0100")).adDatas, std::nullopt);
    EXPECT_EQ(
        FromBytes<StringDictNativeData>(ToBytes(StringDictNativeData{TextPairs{{"k", "1"}, {"k", "2"}}}))
            .Data,
        (TextPairs{{"k", "2"}}));

    // The length says 10 but only 4 bytes follow. The string comes back empty and uses up none of
    // them, so the next read gets 0x2A, which is 42.
    const Bytes overlong = Hex("0A000000 2A000000");
    NativeDataReader in(overlong);
    EXPECT_EQ(in.ReadString(), "");
    EXPECT_EQ(in.ReadInt(), 42);
}

TEST(Records, ACountIsNotTrustedBeyondTheBytes) {
    // The count is 2147483647, but reading ends with the bytes: a null entry, then the number 5.
    // Reserving memory for the stated count up front would ask for gigabytes.
    const Bytes twoBillion = Hex("FFFFFF7F 00 01 05000000");
    EXPECT_THAT(*NativeDataReader(twoBillion).ReadNativeDataArray<IntNativeData>(),
                testing::ElementsAre(std::nullopt, IntNativeData{5}));
}

TEST(LanguageTextAsset, ReadsEveryKindOfItem) {
    const std::string head = "564C5441 01000000";
    EXPECT_EQ(
        LanguageTextAsset::Read(Hex(head + "01 03 0500  00 01 0000 61  00 01 0100 62  00 00 0300 6869")),
        (TextPairs{{"a", std::nullopt}, {"b", ""}, {"", "hi"}}));
    // Another version gives an empty table without an error, unlike a wrong signature.
    EXPECT_EQ(LanguageTextAsset::Read(Hex("564C5441 02000000 00 01 0100 62")), TextPairs());
    EXPECT_THROW(LanguageTextAsset::Read(Hex("564C5442 01000000")), BadLanguageTextAsset);
    EXPECT_THROW(LanguageTextAsset::Read(Hex("564C5441 0100")), RangeError);
    EXPECT_THROW(LanguageTextAsset::Read(Hex(head + "00 01 FFFF 61 62")), RangeError);
}

/// Damaged bytes must fail cleanly, or give a record that survives another trip over the wire.
template <class T>
void Fuzz(const T& seed, std::mt19937& random) {
    for (int run = 0; run < 2000; ++run) {
        try {
            // The first trip may change the bytes, as a bool of 02 reads as true and is written as
            // 01. From then on they must stay the same.
            const Bytes written = ToBytes(FromBytes<T>(Damaged(ToBytes(seed), random)));
            // Bytes are compared instead of records because damage can turn a fraction into NaN,
            // which does not equal itself.
            ASSERT_EQ(ToBytes(FromBytes<T>(written)), written);
        } catch (const RangeError&) {
        }
    }
}

TEST(Records, SurviveDamage) {
    // All the calls share one generator, so adding or moving one changes the damage in those after
    // it.
    std::mt19937 random(1);
    Fuzz(HostAgentAdsReturn{AdsStatus::Failed, "no fill"}, random);
    Fuzz(OnEventPlusNativeData{EventPlatform::UMeng, "né", {{TextPairs{{"a", "b"}, {"c", "日本"}}}}}, random);
    Fuzz(DictNativeData{{{{"a", "text"}, {"b", 2}, {"c", 1.5f}}}}, random);
    Fuzz(DepthDataLevel{"level", 1, 2, std::vector{StringNativeData{"hint"}, StringNativeData{}}, 3}, random);
    Fuzz(NativeAdDatas{std::vector<NativeAdData>{{1, "a", "b", "c"}, {2, "d", "e", "f"}}}, random);

    const Bytes table = Hex("564C5441 01000000 00 01 0300 61 6869  01 03 0500  00 02 0400 6262 E282AC");
    for (int run = 0; run < 2000; ++run) {
        try {
            // An item takes at least four bytes, so these 28 bytes can give no more than 7
            // entries.
            ASSERT_LE(LanguageTextAsset::Read(Damaged(table, random)).size(), table.size() / 4);
        } catch (const Error&) {
        }
    }
}

}  // namespace
}  // namespace tricklet::HostSDK
