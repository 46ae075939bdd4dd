#pragma once
// The six command drivers of the two-sided beam to beam web connection. Each works on the module state and the host
// objects the macro's Run bound. Create and Modify go through the accessor, which opens the dialog through the
// type's row; the four dialog-less drivers qualify the members with an accessor before they build anything.
namespace tarnovell::Start {

void CreateConAngBBW2();
void ModifyConAngBBW2();
void UpdateConAngBBW2();
void GenerateConAngBBW2();
void CopyConAngBBW2();
void MCopyConAngBBW2();

}  // namespace tarnovell::Start
