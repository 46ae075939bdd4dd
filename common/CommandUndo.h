#pragma once
// The undo group of the running command. Every command of a library — Create and Modify (the group spans the whole
// time the dialog is open, with all its Applies), Copy, MCopy, Generate, Update, and Define new — is exactly one
// undo step of the drawing: the command layer begins the group when the command starts and closes it when the
// command ends, on every path. The library remembers whether its command's group is open, so a driver's own mark
// inside the command is the same group, an end is never sent twice, and a cancel undoes this command's group and
// nothing before it.
namespace common::CommandUndo {

// A command starts on the active drawing (`gActiveDoc`): a group still open from earlier (a Define new, or a
// command that never ended) is closed first, then the command's group is opened.
void Begin();
// Opens the command's group unless it is open (a driver's own mark).
void Open();
// Closes the command's group when it is open; otherwise nothing.
void Close();
bool IsOpen();
// Cancels the command: closes its group and has the drawing undo it. False, and nothing sent, when no group of this
// command is open (never started, or already closed or undone), so an earlier command is never undone.
bool Cancel();
// Forgets the group without touching the drawing (the library's state is reset).
void Reset();

}  // namespace common::CommandUndo
