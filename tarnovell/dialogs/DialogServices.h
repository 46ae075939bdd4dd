#pragma once
// The host services a connection dialog holds and the registry its macro classes go into, declared for the dialogs'
// headers (a dialog's source includes what it calls).
namespace com {
class ClassRegistry;
}

namespace host {
class ZeLMBoltDefinition;
class ZeLMDialogAux;
class ZeLMEventSwitch;
class ZeLMParamValue;
class ZeLMStructureService;
class ZeLMTemplateService;
class ZeLMTranslator;
}  // namespace host
