#pragma once
// The data of a dialog-less host call (Update, Generate, Copy, MCopy).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class ZeLMCommandResult;
class ZeLMStructureService;

class COM_INTERFACE ZeLMCommandConnection : public virtual com::Object {
 public:
  virtual int32_t ConnectionId() = 0;
  // A copy makes its own record: 0.
  virtual int32_t NewConnectionId() = 0;
  virtual void CopyId(int32_t& out) = 0;
  // The members the command works on, by index; an index without a member fails.
  virtual int32_t MemberId(int32_t index) = 0;
  virtual int32_t ReferenceId(int32_t index) = 0;
  // The angle between the two members lines, 0..π.
  virtual double MemberAngle(int32_t memberId, int32_t referenceId) = 0;
  virtual std::shared_ptr<ZeLMStructureService> Structure() = 0;
  virtual void SetState(int16_t state) = 0;
  virtual std::shared_ptr<ZeLMCommandResult> Result() = 0;
  // The current multiple-copy step: the source connection and the target members.
  virtual void CopySource(int32_t& sourceConnection, std::vector<int32_t>& members) = 0;

  int32_t ReferenceMemberId(int32_t index) { return ReferenceId(index); }
  int32_t Reference(int32_t index) { return ReferenceId(index); }
  void MemberAngle(int32_t memberId, int32_t referenceId, double& out) { out = MemberAngle(memberId, referenceId); }
  std::shared_ptr<ZeLMStructureService> StructureService() { return Structure(); }
  // The three-id form: source connection, first and second member.
  void CopySource(int32_t& connection, int32_t& first, int32_t& second) {
    int32_t c = 0;
    std::vector<int32_t> m;
    CopySource(c, m);
    const int32_t a = m.size() > 0 ? m[0] : 0;
    const int32_t b = m.size() > 1 ? m[1] : 0;
    connection = c;
    first = a;
    second = b;
  }
  void GetMembers(int32_t& c, int32_t& first, int32_t& second) { CopySource(c, first, second); }
  void GetIds(int32_t& c, int32_t& first, int32_t& second) { CopySource(c, first, second); }
  void ConnectionAndMembers(int32_t& c, int32_t& first, int32_t& second) { CopySource(c, first, second); }
  void CopyMembers(int32_t& c, int32_t& first, int32_t& second) { CopySource(c, first, second); }
};

}  // namespace host
