#pragma once
// The host services a connection dialog holds and the registry its macro classes go into, declared for the dialogs'
// headers (a dialog's source includes what it calls).
#include "host/Forward.h"

namespace com {
class ClassRegistry;
}

