#pragma once
// The six command drivers of the pinned beam to column connection. Each works on the module state and the host
// objects the macro's Run bound. Create and Modify go through the accessor, which opens the dialog through the
// type's row; Update, Generate and Copy qualify the members with an accessor and hand it to the connection object,
// whose generator reads its derived values; MCopy lets the connection object qualify its own.
namespace tarnovell::Start {

void CreateTarnovellBCPin();
void ModifyTarnovellBCPin();
void UpdateTarnovellBCPin();
void GenerateTarnovellBCPin();
void CopyTarnovellBCPin();
void MCopyTarnovellBCPin();

}  // namespace tarnovell::Start
