#pragma once
// The host's interfaces, declared only: for a header that names them in its pointers and references and leaves
// their definitions to the sources that call them.

namespace host {

class DorvApplication;
class DorvAuxObject;
class DorvCatalogue;
class DorvMainWindow;
class DorvNameList;
class DorvProject;
class DorvSessionObject;
class MultipleCopyTarget;
class PvexApplication;
class PvexDocument;
class PvexLine;
class PvexModelSpace;
class PvexPolyline;
class PvexPreferenceGroup;
class PvexPreferences;
class PvexRegion;
class PvexSelectionSet;
class PvexUcs;
class PvexUserCoordinateSystems;
class PvexUtility;
class ZeLMAngleCalculator;
class ZeLMAttributeGroup;
class ZeLMAttributeSet;
class ZeLMBoltDefinition;
class ZeLMCommandConnection;
class ZeLMCommandResult;
class ZeLMConnectionSolver;
class ZeLMConnectionUtils;
class ZeLMCoordSystem;
class ZeLMDefaultsService;
class ZeLMDialogAux;
class ZeLMErrorRecord;
class ZeLMEventSwitch;
class ZeLMFormParamSet;
class ZeLMGeometryService;
class ZeLMInteractionService;
class ZeLMMdlObject;
class ZeLMModelDatabase;
class ZeLMObjectData;
class ZeLMParamSet;
class ZeLMParamValue;
class ZeLMPartGeometry;
class ZeLMProfileGeometry;
class ZeLMProfileShape;
class ZeLMRegenSession;
class ZeLMRib;
class ZeLMRibFactory;
class ZeLMSectionCatalogue;
class ZeLMServiceFactory;
class ZeLMStructureService;
class ZeLMTemplateService;
class ZeLMTranslator;
class ZeLMTypifiedConnection;
class ZelkAMacro;
class ZelkCommandCookie;
class ZelkEntity;
class ZelkMacro;

}  // namespace host
