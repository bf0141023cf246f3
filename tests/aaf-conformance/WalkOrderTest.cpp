// Members written in key order and streamed elements still report the
// failure a walk in listing order meets first, and walk nothing twice.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "WalkOrder.h"

namespace {

// One listed member: its key (or a failure to fetch it) and its value (an
// integer, or a failure).
struct Member {
  std::string key;
  // When true, fetching this member's key throws.
  bool keyFails;
  // When true, writing this member's value throws.
  bool valueFails;
};

// Everything one run leaves behind, including the text written before any failure.
struct Walk {
  std::string text;
  std::vector<std::size_t> valuesWalked;  // listing indexes, in walk order
  std::string failure;                    // "action at where", empty when none
};

// Feeds the members to writeMembersInKeyOrder through two callbacks. The key callback returns
// false after the last member, and the value callback receives the listing index. Any DumpError is
// caught into the failure field.
Walk writeMembers(const std::vector<Member>& members) {
  Walk walk;
  StringSink text;
  JsonWriter out(text);
  std::size_t listed = 0;
  try {
    writeMembersInKeyOrder(
        out,
        [&](std::string& key) {
          // The counter advances only once a key is fetched, so "key N" names the failing member's
          // listing index.
          if (listed == members.size()) return false;
          if (members[listed].keyFails) throw DumpError(E_FAIL, "key " + std::to_string(listed));
          key = members[listed++].key;
          return true;
        },
        [&](std::size_t index, JsonWriter& to) {
          // The index is recorded before any throw, so a failing value still shows in
          // valuesWalked.
          walk.valuesWalked.push_back(index);
          if (members[index].valueFails) throw DumpError(E_FAIL, "value " + std::to_string(index));
          to.signedInteger(static_cast<std::int64_t>(index));
        });
    out.finish();
  } catch (const DumpError& error) {
    // A failure while fetching a key carries an empty path, as in "key 2 at ".
    walk.failure = error.action() + " at " + error.where();
  }
  walk.text = text.text();
  return walk;
}

// The expected order fits comparing the bytes of the keys: 'B' and '/' sort before 'l'. The two
// "Beta" members keep their listing order, 1 then 3.
TEST(WalkOrder, WritesMembersInKeyOrderKeepingListingOrderForEqualKeys) {
  const Walk walk = writeMembers({{"zeta", false, false},
                                  {"Beta", false, false},
                                  {"alpha", false, false},
                                  {"Beta", false, false},
                                  {"a/b~", false, false}});
  EXPECT_EQ(walk.failure, "");
  EXPECT_EQ(walk.text, "{\n \"Beta\": 1,\n \"Beta\": 3,\n \"a/b~\": 4,\n \"alpha\": 2,\n \"zeta\": 0\n}\n");
  EXPECT_EQ(walk.valuesWalked, (std::vector<std::size_t>{1, 3, 4, 2, 0}));
}

// In the first case alpha (index 2) sorts first and fails, yet zeta (index 0) is walked and its
// failure wins because it is listed earlier. In the third case "/a~1b~0" shows '/' escaped as ~1
// and '~' as ~0. In the fifth case only b, listed before the failing a, is walked afterwards.
TEST(WalkOrder, ReportsTheFailureFirstInListingOrder) {
  const struct {
    const char* name;
    std::vector<Member> members;
    std::string failure;
    std::vector<std::size_t> valuesWalked;
  } cases[] = {
      {"a value listed earlier but sorted later fails first",
       {{"zeta", false, true}, {"m", false, false}, {"alpha", false, true}},
       "value 0 at /zeta",
       {2, 0}},
      {"values written already are not walked again",
       {{"alpha", false, false}, {"zeta", false, false}, {"m", false, true}},
       "value 2 at /m",
       {0, 2, 1}},
      {"a value listed before a key that fails fails first",
       {{"b", false, false}, {"a/b~", false, true}, {"c", true, false}},
       "value 1 at /a~1b~0",
       {0, 1}},
      {"a key that fails is reported when the values before it are sound",
       {{"b", false, false}, {"a", false, false}, {"c", true, false}},
       "key 2 at ",
       {0, 1}},
      {"values listed after the failing one are not walked",
       {{"b", false, false}, {"a", false, true}, {"c", false, true}},
       "value 1 at /a",
       {1, 0}},
  };
  // Each expectation carries the case name, so a failure shows which case broke.
  for (const auto& c : cases) {
    const Walk walk = writeMembers(c.members);
    EXPECT_EQ(walk.failure, c.failure) << c.name;
    EXPECT_EQ(walk.valuesWalked, c.valuesWalked) << c.name;
  }
}

// Elements from a fetch that fails at `fetchFails` (none when past the end),
// each failing when listed in `elementFails`.
std::string fetchFailure(std::size_t count, std::size_t fetchFails, std::size_t elementFails) {
  // next hands out a pointer to one shared dummy until count elements have been fetched, and
  // throws when the fetch numbered fetchFails is reached.
  std::size_t fetched = 0;
  auto next = [&]() -> const std::size_t* {
    static const std::size_t element = 0;
    if (fetched == count) return nullptr;
    if (fetched == fetchFails) throw DumpError(E_FAIL, "fetch " + std::to_string(fetched));
    ++fetched;
    return &element;
  };
  // Counts the elements the callback finished. The callback throws when handling the element
  // numbered elementFails.
  std::size_t handled = 0;
  try {
    forEachFetched(next, [&](const std::size_t*) {
      if (handled == elementFails) throw DumpError(E_FAIL, "element " + std::to_string(handled));
      ++handled;
    });
  } catch (const DumpError& error) {
    return error.action();
  }
  return "";
}

// With 5, 3, 1, element 1 fails first, but fetching continues and the failure at fetch 3 is the
// one reported. With 5, 1, 3, fetch 1 fails before element 3 is reached.
TEST(WalkOrder, AFetchFailureAfterAFailedElementIsTheOneReported) {
  EXPECT_EQ(fetchFailure(5, 99, 99), "");
  EXPECT_EQ(fetchFailure(5, 99, 1), "element 1");
  EXPECT_EQ(fetchFailure(5, 3, 1), "fetch 3");
  EXPECT_EQ(fetchFailure(5, 1, 3), "fetch 1");
}

}  // namespace
