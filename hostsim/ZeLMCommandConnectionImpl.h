/*
 * Declares two adapters through which a command reads and changes the Host's current command data.
 * Each keeps the bare Host pointer it was built with, and the connection adapter also a factory
 * pointer. Neither class deletes these, so host and factory must outlive the adapters.
 */
#pragma once
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMCommandResult.h"

namespace hostsim {

class Host;
class ZeLMServiceFactoryImpl;

class ZeLMCommandResultImpl : public host::ZeLMCommandResult {
 public:
  explicit ZeLMCommandResultImpl(Host* host) : host_(host) {}
  void SetConnectionId(int32_t idc) override;
  int32_t ConnectionId() override;

 private:
  Host* host_;
};

// The host's data of the current dialog-less command (Host::command).
class ZeLMCommandConnectionImpl : public host::ZeLMCommandConnection {
 public:
  ZeLMCommandConnectionImpl(Host* host, ZeLMServiceFactoryImpl* factory) : host_(host), factory_(factory) {}
  int32_t ConnectionId() override;
  // Gives 0 in every state of the command: unlike its neighbours it is settled here and does not
  // consult host_ or factory_.
  int32_t NewConnectionId() override { return 0; }
  void CopyId(int32_t& out) override;
  int32_t MemberId(int32_t index) override;
  int32_t ReferenceId(int32_t index) override;
  double MemberAngle(int32_t memberId, int32_t referenceId) override;
  std::shared_ptr<host::ZeLMStructureService> Structure() override;
  void SetState(int16_t state) override;
  std::shared_ptr<host::ZeLMCommandResult> Result() override;
  void CopySource(int32_t& sourceConnection, std::vector<int32_t>& members) override;
  using host::ZeLMCommandConnection::CopySource;
  using host::ZeLMCommandConnection::MemberAngle;

 private:
  Host* host_;
  ZeLMServiceFactoryImpl* factory_;
};

}  // namespace hostsim
