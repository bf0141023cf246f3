// The AAFHeader element of a composed file's header, and of stand-ins that
// present the header's properties in other orders or leave some out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChosenProperties.h"
#include "ComposedAaf.h"
#include "DescriptionPieces.h"
#include "DocumentCapture.h"
#include "EngineState.h"
#include "ExtractionCase.h"
#include "ExtractionState.h"
#include "HeaderSummary.h"

namespace {

// Expected child lines of the composed header's summary, each indented eight spaces; the cases
// below build their expected summaries from these lines.
const char kLastModifiedLine[] = "        <lastmodified>Jan 1, 2024 0:00:00.00 GMT</lastmodified>\n";
const char kVersionLine[] = "        <version>{ 0x1, 0x1 }</version>\n";
const char kGenerationLine[] =
    "        <generationauid>{ 0xb6a1f7d2, 0x0c3e, 0x4a59, {0x8f, 0x21, 0x9d, 0x4e, 0x7c, 0x3b, 0x2a, 0x10 } }"
    "</generationauid>\n";

// Wraps the child lines in an AAFHeader element indented four spaces, so
// summaryOf(kLastModifiedLine) gives the element with that one child.
std::string summaryOf(const std::string& children) { return "    <AAFHeader>\n" + children + "    </AAFHeader>\n"; }

class HeaderSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    aaf_ = std::make_unique<ComposedAaf>(folder_, "header", descriptionOf({}));
    ASSERT_OPENED(*aaf_);
    // Extraction state is started only after the file has opened, because the summaries below are
    // written against it; TearDown releases the texts that extraction leaves behind.
    startExtraction();
  }
  void TearDown() override { releaseExtractionTexts(); }

  // The summary of header at the driver's level, and its result.
  std::string summary(IAAFHeader* header, HRESULT& status) {
    DocumentFile document;
    // Assigning through *&held stores the raw pointer without adding a reference; the AddRef below
    // balances the release that held makes when it goes out of scope, so the caller's header stays
    // usable.
    IAAFSmartPointer<IAAFHeader> held;
    *&held = header;
    header->AddRef();
    status = writeHeaderSummary(held, aaf_->dictionary(), 2, document.get());
    // The document is captured as UTF-16LE and converted here, so expectations can be plain
    // strings.
    return fromUtf16le(document.bytes());
  }

  TempFolder folder_;
  std::unique_ptr<ComposedAaf> aaf_;
};

}  // namespace

TEST_F(HeaderSummaryTest, HoldsLastModifiedVersionAndGenerationsInThatOrder) {
  // Starts at -1 so a call that never sets the status fails the check against 0.
  HRESULT status = -1;
  EXPECT_EQ(summary(aaf_->header(), status), kComposedHeaderSummary);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(WalkMode, kWalkHeader);
}

TEST_F(HeaderSummaryTest, OrderOfTheHeaderPropertiesDoesNotMatterAndMissingOnesAreLeftOut) {
  struct Case {
    const char* what;
    std::vector<std::string> properties;
    std::string summary;
  };
  const Case cases[] = {
      {"every property, in reverse order",
       {"ObjectModelVersion", "IdentificationList", "Version", "Dictionary", "Content", "LastModified", "ByteOrder"},
       summaryOf(std::string(kLastModifiedLine) + kVersionLine + kGenerationLine)},
      {"no LastModified",
       {"IdentificationList", "Version", "Content"},
       summaryOf(std::string(kVersionLine) + kGenerationLine)},
      {"no Version",
       {"LastModified", "IdentificationList"},
       summaryOf(std::string(kLastModifiedLine) + kGenerationLine)},
      {"no IdentificationList: an empty generationauid",
       {"Version", "LastModified", "Dictionary"},
       summaryOf(std::string(kLastModifiedLine) + kVersionLine + "        <generationauid></generationauid>\n")},
  };
  for (const Case& c : cases) {
    IAAFSmartPointer<IAAFHeader> header = headerWithChosenProperties(aaf_->header(), c.properties);
    HRESULT status = -1;
    EXPECT_EQ(summary(header, status), c.summary) << c.what;
    EXPECT_EQ(status, 0) << c.what;
  }
}
