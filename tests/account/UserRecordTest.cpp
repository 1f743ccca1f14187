#include "AccountFixture.h"
#include "platform/SecretStore.h"

using namespace accounttest;

namespace {

class UserRecordTest : public AppFixture {};

TEST_F(UserRecordTest, PassComesBackAsSentAndNeverOutlivesItsRecord) {
  EXPECT_TRUE(UserRecord::load().is_null());

  UserRecord::store(Json::parse(R"({"id":3,"pass":482913,"username":"u","meta":null})"));
  UserDefaults::reloadStandard();
  SecretStore::setShared(nullptr);
  EXPECT_EQ(UserRecord::load(), Json::parse(R"({"id":3,"username":"u","meta":null,"pass":482913})"));

  // A record without a password (a guest's, say) must not pick up the one before it.
  UserRecord::store(Json::parse(R"({"id":4,"username":"guest"})"));
  EXPECT_EQ(UserRecord::load(), Json::parse(R"({"id":4,"username":"guest"})"));
}

}  // namespace
