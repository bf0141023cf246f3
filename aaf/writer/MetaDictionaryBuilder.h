// The meta-dictionary of a file being written: a class definition for the
// class of every object written and for its ancestors (the meta-model's
// classes and the classes that carry extension properties included), with
// all their properties, and a type definition for
// every type those properties use, closed under the classes and types that
// definitions name. A property whose type leads to a class the writer does
// not define (the Dictionary's sets of operation definitions, for one) is
// left out of its class: such properties are optional and never written.
#pragma once

#include <memory>

#include "ObjectComposer.h"

namespace aafwriter {

std::unique_ptr<OutObject> buildMetaDictionary(const WriterModel& model, ReferencedPaths& paths,
                                               const AuidSet& usedClasses, const AuidSet& usedTypes);

}  // namespace aafwriter
