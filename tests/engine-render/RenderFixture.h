// One composed file holding a value of each type the renderer tests need, as
// the tagged values of a composition's "MobAttributeList", and the rendering
// of one of them in a chosen mode.
#pragma once

#include <memory>
#include <string>

#include "ComposedAaf.h"
#include "DocumentCapture.h"
#include "EngineTest.h"
#include "PropertyRenderer.h"

// The tagged values of the composed file, in their order.
enum TypedValue {
  kInt32Of255,
  kInt32OfMinusOne,
  kUInt32OfAllBits,
  kInt64Of2To32,
  kInt64BelowInt32,
  kInt64OfInt32Min,
  kInt32Of7,
  kCharacterA,
  kPulldownKindPAL,
  kUsageTopLevel,
  kRationalNtsc,
  kVersionOneTwo,
  kEightBytes,
  kElevenUInt32s,
  kUInt32SetOf5And6,
  kTextWithMarkup,
  kLongText,
  kTimeStampMonth13,
  kAuidValue,
  kMobIdValue,
  kPositionOf5,
};

class RenderTest : public EngineTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite() { file_.reset(); }

  void SetUp() override;

  IAAFSmartPointer<IAAFPropertyValue> value(TypedValue which) const;
  IAAFDictionary* dictionary() const { return file_->dictionary(); }
  // The composition mob of the file.
  IAAFSmartPointer<IAAFObject> composition() const;
  // Its "Slots": one timeline slot (SlotID 10, name "Q&A", track 1, 25/1)
  // whose segment is a sequence of data definition "META" holding a filler
  // of length 50.
  IAAFSmartPointer<IAAFPropertyValue> slots() const;
  IAAFSmartPointer<IAAFObject> sequence() const;

  // Renders in mode, with the print flag and level given; the document text
  // is returned and the status kept in status_.
  std::string render(const IAAFSmartPointer<IAAFPropertyValue>& value, int32_t mode, bool print = true,
                     int indent = 0);

  // The rendering of a file's composed value, with ValueBuffer and
  // LastInteger preset to "before" and 77 so that a change shows.
  std::string renderFresh(TypedValue which, int32_t mode, bool print = true, int indent = 0);

  HRESULT status_ = 0;

 private:
  static std::unique_ptr<ComposedAaf> file_;
};
