#pragma once
// The parameter set stored with a connection record: read into a set's values, written back from them.
#include <cstdint>
#include <memory>
#include <string>

namespace host {
class ZeLMParamSet;
}

namespace hostsim {

class Model;

// direction ≠ 0: every value whose id is stored with connection idc takes the stored value (a program write, shown
// at once); nothing stored is no error. direction 0: the set's values become the stored set of idc.
// An id that names no live connection fails (E_INVALIDARG) and changes nothing.
void exchangeParameters(Model& model, int32_t idc, const std::shared_ptr<host::ZeLMParamSet>& set,
                        int16_t direction);
// The text form of stored value `id` of connection idc; "" when it is not stored or idc names no connection.
std::string storedValueText(const Model& model, int32_t idc, int32_t id);

}  // namespace hostsim
