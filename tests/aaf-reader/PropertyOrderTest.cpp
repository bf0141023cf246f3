// Properties are presented in ascending local pid, whatever order the file
// stores them in; sets in ascending order of their keys' stored bytes.
#include <gtest/gtest.h>

#include "ReaderFixture.h"

using namespace readertest;

namespace {

IAAFSmartPointer<IAAFObject> firstCompositionMob(IAAFHeader* header) {
  IAAFSmartPointer<IEnumAAFMobs> mobs;
  header->GetMobs(nullptr, &mobs);
  IAAFSmartPointer<IAAFMob> mob;
  while (AAFRESULT_SUCCEEDED(mobs->NextOne(&mob))) {
    auto object = query<IAAFObject>(mob, IID_IAAFObject);
    if (className(object) == "CompositionMob") return object;
  }
  return IAAFSmartPointer<IAAFObject>();
}

}  // namespace

TEST(PropertyOrder, EditorFileIsPresentedInAscendingPid) {
  const std::string path = sharedFile("aaf-corpus/MC_Markers.aaf");
  if (path.empty()) GTEST_SKIP() << "shared AAF files not found";
  auto file = openFile(path);
  ASSERT_TRUE(file);
  auto composition = firstCompositionMob(headerOf(file));
  ASSERT_TRUE(composition);
  // Baseline pids first (MobID 0x4401 ... UsageCode 0x4408), then the
  // extension, although the editor stores them in another order.
  EXPECT_EQ(propertyNames(composition),
            (std::vector<std::string>{"MobID", "Name", "Slots", "LastModified", "CreationTime", "UsageCode",
                                      "MobAttributeList"}));
  auto slots = referencedObjects(propertyValue(composition, "Slots"));
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(propertyNames(slots[0]), (std::vector<std::string>{"SlotID", "SlotName", "Segment", "PhysicalTrackNumber",
                                                               "EditRate", "Origin"}));
  file->Close();
}

TEST(PropertyOrder, MobsComeInAscendingMobIdBytesWhateverTheIndexOrder) {
  const std::string path = sharedFile("aaf-fixtures/track_order.aaf");
  if (path.empty()) GTEST_SKIP() << "shared AAF files not found";
  auto file = openFile(path);
  ASSERT_TRUE(file);
  IAAFSmartPointer<IEnumAAFMobs> mobs;
  ASSERT_EQ(headerOf(file)->GetMobs(nullptr, &mobs), AAFRESULT_SUCCESS);
  std::vector<aafMobID_t> ids;
  IAAFSmartPointer<IAAFMob> mob;
  while (AAFRESULT_SUCCEEDED(mobs->NextOne(&mob))) {
    aafMobID_t id{};
    ASSERT_EQ(mob->GetMobID(&id), AAFRESULT_SUCCESS);
    ids.push_back(id);
  }
  EXPECT_EQ(mobs->NextOne(&mob), AAFRESULT_NO_MORE_MOBS);
  ASSERT_GE(ids.size(), 2u);
  for (std::size_t i = 1; i < ids.size(); ++i) {
    // MobIDs are compared as stored: the label and instance bytes, then the
    // material AUID with Data1-3 little-endian (as on disk on this machine).
    EXPECT_LT(std::memcmp(&ids[i - 1], &ids[i], sizeof(aafMobID_t)), 0) << "mob " << i;
  }
}
