// The walk writes each object's members in key order and streams the
// elements of arrays and sets, yet reports the failure that a walk in the
// order the file lists things would meet first: the one a dump that built
// the whole document before writing it would report. Finding it costs extra
// work only once something has failed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

#include "DumpError.h"
#include "JsonWriter.h"

// Writes one object whose members come in listing order, each a key and a
// value (an object's properties, a record's members).
//
// nextKey(key) fetches the next member's key and returns false after the
// last; writeValue(index, writer) writes the value of the member at that
// listing index, and a failure there gets the key in front of its path.
// Keys are all fetched first; the values are then written in key order
// (stable for equal keys). On a failure the values listed before the
// failing step that are not written yet are walked, output dropped, in
// listing order, and the first of their failures replaces it.
template <typename NextKey, typename WriteValue>
void writeMembersInKeyOrder(JsonWriter& out, NextKey nextKey, WriteValue writeValue) {
  std::vector<std::string> keys;
  std::vector<bool> written;
  auto writeMemberValue = [&](std::size_t index, JsonWriter& to) {
    try {
      writeValue(index, to);
    } catch (DumpError& error) {
      error.prependPath(jsonPointerSegment(keys[index]));
      throw;
    }
  };
  // Walks the values before `end` not written yet, for their failures.
  auto failFirstBefore = [&](std::size_t end) {
    for (std::size_t index = 0; index < end; ++index) {
      if (written[index]) continue;
      DiscardingSink nowhere;
      JsonWriter discarded(nowhere);
      writeMemberValue(index, discarded);
    }
  };

  try {
    std::string key;
    while (nextKey(key)) keys.push_back(std::move(key));
  } catch (const DumpError&) {
    written.assign(keys.size(), false);
    failFirstBefore(keys.size());
    throw;
  }

  written.assign(keys.size(), false);
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  out.beginObject();
  for (std::size_t index : order) {
    out.key(keys[index]);
    try {
      writeMemberValue(index, out);
    } catch (const DumpError&) {
      failFirstBefore(index);
      throw;
    }
    written[index] = true;
  }
  out.endObject();
}

// Calls next() until it gives a null pointer (or throws).
template <typename Next>
void fetchRemaining(Next& next) {
  while (next()) {
  }
}

// Hands each element that next() gives (a null pointer after the last) to
// each(element). When each() fails, the elements left are still fetched, as
// a walk that fetched them all first would have, and a failure to fetch
// replaces the element's.
template <typename Next, typename Each>
void forEachFetched(Next& next, Each each) {
  while (auto element = next()) {
    try {
      each(element);
    } catch (const DumpError&) {
      fetchRemaining(next);
      throw;
    }
  }
}
