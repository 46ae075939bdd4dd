#pragma once
// Translates form captions; identity unless a dictionary is loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMTranslator : public virtual com::Object {
 public:
  // Replaces the captions of the form controls by their translations keyed by project word, form name and
  // control name; returns the new tag of the form.
  virtual std::string TranslateForm(const std::string& project, std::shared_ptr<com::Object> form,
                                    const std::string& formName, const std::string& currentTag,
                                    const std::string& prefix) = 0;
};

}  // namespace host
