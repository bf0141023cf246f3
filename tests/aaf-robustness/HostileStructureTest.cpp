// Object trees a hostile file can shape with its storages: nested deeper
// than any walk should follow, linked back into themselves, or reaching one
// storage by several strong references. Each is read or refused with a
// clear status, in time linear in the file.
#include <gtest/gtest.h>

#include "HostileFiles.h"

namespace robustness {
namespace {

using namespace builtin;

// The root's Header lies one level below the root, its Content two.
constexpr int kContentDepth = 2;

// A Pulldown that holds `links` more, each by its InputSegment.
MiniObject pulldownChain(int links) {
  MiniObject segment(kPulldown);
  for (int i = 0; i < links; ++i) {
    MiniObject outer(kPulldown);
    outer.strongRef(kPidPulldownInputSegment, "InputSegment-d01", std::move(segment));
    segment = std::move(outer);
  }
  return segment;
}

TEST(StorageNesting, IsReadUpToTheBoundAndRefusedBeyondIt) {
  struct Case {
    int depth;  // of the deepest storage below the root
    HRESULT expected;
  };
  // 5000 levels overflowed the stack of the dump's recursive walk.
  for (const Case& c : {Case{256, AAFRESULT_SUCCESS}, Case{257, AAFRESULT_OPEN_FAILURE},
                        Case{5000, AAFRESULT_OPEN_FAILURE}}) {
    SCOPED_TRACE("depth " + std::to_string(c.depth));
    EXPECT_STATUS(readBytes(withContent(pulldownChain(c.depth - kContentDepth))), c.expected);
  }
}

TEST(StorageNesting, AStorageLinkedBackToItsAncestorIsRefused) {
  MiniObject inner(kPulldown);
  MiniObject outer(kPulldown);
  outer.strongRef(kPidPulldownInputSegment, "Inner", std::move(inner));
  Bytes file = withContent(std::move(outer));
  // Inner's children are its "properties" stream; make them Content's instead.
  const DirectoryEntryAt content = directoryEntry(file, "Content-3b03");
  const DirectoryEntryAt innerEntry = directoryEntry(file, "Inner");
  const Bytes link = le32(content.index);
  std::copy(link.begin(), link.end(), file.begin() + innerEntry.offset + kEntryChildOffset);
  EXPECT_STATUS(readBytes(file), AAFRESULT_OPEN_FAILURE);
}

// Chains of objects each of which reaches its one child storage twice: a
// walk that went there once per reference would take 2^40 steps.
constexpr int kChainLinks = 40;

// Sequences whose Components index names the one element twice.
MiniObject repeatedIndexChain() {
  MiniObject segment(kSequence);
  for (int i = 0; i < kChainLinks; ++i) {
    MiniObject outer(kSequence);
    segment.name = "Components-1001{0}";
    std::vector<MiniObject> element;
    element.push_back(std::move(segment));
    outer.collection(kPidSequenceComponents, Form::StrongVector, "Components-1001", vectorIndex(2, {0, 0}),
                     std::move(element));
    segment = std::move(outer);
  }
  return segment;
}

// Sequences whose Attributes name the collection their Components name.
MiniObject sharedCollectionChain() {
  MiniObject segment(kSequence);
  for (int i = 0; i < kChainLinks; ++i) {
    std::vector<MiniObject> element;
    element.push_back(std::move(segment));
    MiniObject outer(kSequence);
    outer.strongVector(kPidSequenceComponents, "Components-1001", std::move(element));
    outer.entries.push_back({kPidComponentAttributes, Form::StrongVector, utf16z("Components-1001")});
    segment = std::move(outer);
  }
  return segment;
}

// Pulldowns whose InputSegment names the storage of their first Attribute.
MiniObject referenceAndElementChain() {
  MiniObject segment(kPulldown);
  for (int i = 0; i < kChainLinks; ++i) {
    std::vector<MiniObject> element;
    element.push_back(std::move(segment));
    MiniObject outer(kPulldown);
    outer.strongVector(kPidComponentAttributes, "Attributes-205", std::move(element));
    outer.entries.push_back({kPidPulldownInputSegment, Form::StrongRef, utf16z("Attributes-205{0}")});
    segment = std::move(outer);
  }
  return segment;
}

TEST(RepeatedReferences, AStorageReachedTwiceIsRefused) {
  const struct {
    const char* what;
    MiniObject (*chain)();
  } cases[] = {
      {"an index naming one element twice", repeatedIndexChain},
      {"two collections under one name", sharedCollectionChain},
      {"a reference to an element of a collection", referenceAndElementChain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_STATUS(readBytes(withContent(c.chain())), AAFRESULT_BAD_PROP);
  }
}

// The Content's Mobs set holds whatever objects a file stores there; the
// enumeration of the mobs refuses one that is no mob where it reaches it.
TEST(MobsSet, AnObjectThatIsNoMobIsRefusedByTheEnumeration) {
  constexpr aafUID_t kMasterMob = aafmodel::auid("0d010101-0101-3600-060e-2b3402060101");
  const auto mobId = [](std::uint8_t number) {
    Bytes id(32, 0);
    id.back() = number;
    return id;
  };
  std::vector<std::pair<Bytes, MiniObject>> mobs;
  mobs.emplace_back(mobId(1), MiniObject(kMasterMob).data(kPidMobID, mobId(1)));
  mobs.emplace_back(mobId(2), MiniObject(kSequence));
  MiniObject content(kContentStorage);
  content.strongSet(kPidContentMobs, "Mobs-1901", kPidMobID, std::move(mobs));
  const ReadOutcome outcome = readBytes(withContent(std::move(content)));
  EXPECT_STATUS(outcome, E_NOINTERFACE);
  EXPECT_NE(outcome.message.find("IEnumAAFMobs::NextOne"), std::string::npos) << outcome.message;
}

}  // namespace
}  // namespace robustness
