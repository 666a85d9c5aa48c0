/*
 * Checks the criteria that describe which tables are wanted: their bit mask, text form, setters,
 * factories and stored bytes. Criteria leave through writeExternal as a plain form that holds raw
 * values, and readExternal turns such a form back only if its kinds are known. The last test sends
 * the same form through the settings encoder, which finds the class to build by its registered
 * alias. The stake level is not stored, so a restored object has 1 there whatever was set before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "device/SettingsManager.h"
#include "platform/storage/DataStream.h"
#include "table/session/criteria/StoredTableCriteria.h"
#include "table/session/criteria/TableCriteriaFactory.h"

namespace qx::table::test {
namespace {

TEST(TableCriteriaTest, MasksOfTheKinds) {
    struct Row {
        TableCriteria criteria;
        std::int32_t mask;
    };
    // Default criteria set all five bits, 31. The first row loses only the 4 that goes with video,
    // giving 27, so naming HOLDEM and REGULAR costs nothing. Video, FAST and NINE together give 16
    // + 4 + 2 = 22.
    const Row rows[] = {
        {TableCriteria(PokerType::HOLDEM, GameType::REGULAR, VideoType::NOT_VIDEO, TableType::ANY,
                       PlaceType::ANY),
         27},
        {TableCriteria(), 31},
        {TableCriteria(PokerType::ANY, GameType::ANY, VideoType::IS_VIDEO, TableType::FAST, PlaceType::NINE),
         22},
        {TableCriteria(PokerType::ANY, GameType::ANY, VideoType::NOT_VIDEO, TableType::NORMAL,
                       PlaceType::TWO),
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.criteria.toString());
        EXPECT_EQ(row.criteria.getTableMask(), row.mask);
    }
}

TEST(TableCriteriaTest, TextFormNamesEveryField) {
    TableCriteria criteria(PokerType::OMAHA, GameType::SIT_N_GO, VideoType::IS_VIDEO, TableType::NORMAL,
                           PlaceType::FIVE);
    // Poker and game types print as names, the other kinds as their numbers. An amount that was
    // not set prints as NaN.
    EXPECT_EQ(criteria.toString(),
              "TableCriteria{_pokerType=OMAHA,_gameType=SIT_N_GO,_videoType=1,_tableType=0,_placeType=5,"
              "_amount=NaN,_byGuid=}");
    criteria.setAmount(4000);
    criteria.setByGuid("g1");
    // A whole amount prints without a decimal part, while 12.5 below keeps its fraction.
    EXPECT_NE(criteria.toString().find(",_amount=4000,_byGuid=g1}"), std::string::npos);
    criteria.setAmount(12.5);
    EXPECT_NE(criteria.toString().find(",_amount=12.5,"), std::string::npos);
}

TEST(TableCriteriaTest, AMissingKindIsRefusedAndTheOldOneKept) {
    TableCriteria criteria(PokerType::HOLDEM, GameType::REGULAR, VideoType::ANY, TableType::ANY,
                           PlaceType::ANY);
    // The refusal has to come before the assignment, since the checks below expect the earlier
    // kinds to be still in place.
    EXPECT_THROW(criteria.setPokerType(nullptr), std::invalid_argument);
    EXPECT_THROW(criteria.setGameType(nullptr), std::invalid_argument);
    EXPECT_EQ(criteria.pokerType(), PokerType::HOLDEM);
    EXPECT_EQ(criteria.gameType(), GameType::REGULAR);
    // Unlike the kinds, a missing guid is accepted and becomes the empty string.
    criteria.setByGuid(std::nullopt);
    EXPECT_EQ(criteria.byGuid(), "");
}

TEST(TableCriteriaTest, StoredBytesRoundTripWithoutTheStakeLevel) {
    TableCriteria criteria(PokerType::OMAHA, GameType::REGULAR, VideoType::IS_VIDEO, TableType::FAST,
                           PlaceType::NINE);
    // The second letter takes two bytes in UTF-8, so the length stored must be 3 bytes and not 2
    // characters.
    criteria.setByGuid("gü");
    criteria.setIdRoomType(3);

    storage::DataOutput out;
    criteria.writeExternal().write(out);
    // NaN amount, then the guid's byte count and bytes.
    ASSERT_GE(out.bytes().size(), 13u);
    // The amount is written high byte first, so a NaN starts with 0x7F; the length in bytes 8 and
    // 9 follows the same order.
    EXPECT_EQ(out.bytes()[0], 0x7F);
    EXPECT_EQ(out.bytes()[8], 0);
    EXPECT_EQ(out.bytes()[9], 3);

    storage::DataInput in(out.bytes());
    auto back = TableCriteria::readExternal(device::TableCriteriaForm::read(in));
    ASSERT_TRUE(back.has_value());
    // Nothing left over means that the reader takes exactly the bytes the writer produced, which
    // matters when other data follows in the same stream.
    EXPECT_EQ(in.bytesAvailable(), 0u);
    EXPECT_TRUE(std::isnan(back->amount()));
    EXPECT_EQ(back->idRoomType(), 1);
    // The level of 3 was not stored and came back as 1, so the original is set to 1 before the two
    // are compared.
    criteria.setIdRoomType(1);
    // Both amounts are NaN, which does not equal itself, so equality of criteria cannot rest on a
    // plain comparison of the amounts.
    EXPECT_EQ(*back, criteria);

    // A value of no member fails the read.
    auto form = criteria.writeExternal();
    form.placeType = 7;
    EXPECT_FALSE(TableCriteria::readExternal(form).has_value());
    // A fresh form undoes the bad place, so the refusal below can come only from the poker type.
    form = criteria.writeExternal();
    form.pokerType = "STUD";
    EXPECT_FALSE(TableCriteria::readExternal(form).has_value());
}

TEST(TableCriteriaTest, FactoryByGuid) {
    TableCriteriaFactory factory;
    auto criteria = factory.createCriteriaByGUID(std::string("u7"));
    EXPECT_EQ(criteria.byGuid(), "u7");
    EXPECT_EQ(criteria.getTableMask(), 31);
    EXPECT_EQ(criteria.pokerType(), PokerType::ANY);
    // A guid that is absent, blank or empty is refused, because it could not identify anyone.
    for (const std::optional<std::string>& bad :
         {std::optional<std::string>{}, std::optional<std::string>{" \t"}, std::optional<std::string>{""}}) {
        EXPECT_THROW(factory.createCriteriaByGUID(bad), std::invalid_argument);
    }
    auto byKinds = factory.createCriteria(PokerType::HOLDEM, GameType::REGULAR, VideoType::ANY,
                                          TableType::ANY, PlaceType::NINE);
    EXPECT_EQ(byKinds.byGuid(), "");
    EXPECT_EQ(byKinds.placeType(), PlaceType::NINE);
}

TEST(TableCriteriaTest, TheSettingsStoreReadsStoredCriteriaBack) {
    storage::Amf3ClassRegistry classes;
    // The class must be registered before decoding, as the stored alias is all that tells the
    // decoder which object to build.
    StoredTableCriteria::registerClass(classes);
    const auto type = device::SettingType::object(device::TableCriteriaForm::kAlias);

    TableCriteria criteria(PokerType::HOLDEM, GameType::REGULAR, VideoType::NOT_VIDEO, TableType::ANY,
                           PlaceType::FIVE);
    criteria.setAmount(8000);
    criteria.setIdRoomType(2);
    const auto bytes = device::SettingsManager::encode(
        device::SettingValue(std::make_shared<StoredTableCriteria>(criteria)));
    auto back = device::SettingsManager::decode(bytes, type, classes).objectAs<StoredTableCriteria>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->criteria().amount(), 8000);
    EXPECT_EQ(back->criteria().placeType(), PlaceType::FIVE);
    EXPECT_EQ(back->criteria().idRoomType(), 1);

    // A stored kind of no member: the read fails, so the store keeps the default.
    auto form = criteria.writeExternal();
    form.videoType = 4;
    struct Odd final : storage::IExternalizable {
        device::TableCriteriaForm form;
        std::string externalAlias() const override { return device::TableCriteriaForm::kAlias; }
        void writeExternal(storage::DataOutput& out) const override { form.write(out); }
        void readExternal(storage::DataInput&) override {}
    };
    auto odd = std::make_shared<Odd>();
    odd->form = form;
    EXPECT_ANY_THROW(device::SettingsManager::decode(
        device::SettingsManager::encode(device::SettingValue(odd)), type, classes));
}

}  // namespace
}  // namespace qx::table::test
