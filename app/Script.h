#pragma once
// A dorv-sim script: one verb per line, '#' starts a comment, blank lines are skipped. The whole script is read and
// checked before any line runs.
//
//   set NAME VALUE                  a system variable ("MEASUREMENT"), or `designcode` TEXT
//   pick ID|none|esc                queue a pick answer (none: nothing picked, esc: Escape)
//   select [ID ...]                 the pick-first selection (no ids: empty)
//   run PROGID                      create the macro object, call ZelkMacro.Run
//   arun PROGID                     create the macro object, call ZelkAMacro.Run with a new cookie
//   connection ID [members ID ...] [copy ID|new] [copy-to ID ID ...]
//                                   the command connection of the next dialog-less command; copy-to: the targets of
//                                   a multiple copy of connection ID, as many members per target as that connection
//                                   has (two for a one-sided type, three for a two-sided one), always last; copy new:
//                                   the copy's record is made when played (the copied connection's name and type key,
//                                   on the members listed) and handed to the command as its CopyId
//   dialog show [CONTROL]           print a control's shown text and state, or every control's
//   dialog set CONTROL [TEXT]       replace a text (the rest of the line, may be empty)
//   dialog check CONTROL 0|1        tick or clear a check box
//   dialog choose CONTROL TEXT      choose a combo row
//   dialog click CONTROL            click a button, option, check box
//   dialog close                    press the close box
//   msgbox ANSWER                   answer the next message box (OK Cancel Abort Retry Ignore Yes No)
//   tick [MS]                       let MS milliseconds of virtual time pass (default 500)
//   undo                            undo the last command (its one undo group; refused while one is open)
//   dump [FILE]                     write the model JSON to FILE, or print it
//
// Dialog actions act on the dialog shown modeless, if one is; otherwise they wait for the next modal show.
// An ID is a scene member's alias or a positive model id. Where a connection may stand (connection, copy, select,
// pick), `@last` names the connection created last — the live connection with the highest id — as it is when the
// line is played; the transcript then shows `[@last ID]`. A `@last` with no connection in the model, or copy-to
// members that do not make whole targets, stop the run as a bad script does (status 2, no model written).
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Scene.h"

namespace dorvsim {

// `@last` in `ids` or `copyId`, resolved when the line is played.
inline constexpr int32_t kLastConnection = INT32_MIN;

enum class Verb { Set, Pick, Select, Run, ARun, Connection, Dialog, MsgBox, Tick, Undo, Dump, Member };

struct ScriptCommand {
  int line = 0;
  Verb verb = Verb::Undo;
  std::string name;              // set: variable; run/arun: ProgID; dialog: action; dump: file ("" = print);
                                 // member: what changes ("section", "start", "end", "rotation")
  std::string control;           // dialog: control name ("" for `dialog show` of every control)
  std::string text;              // set: value; dialog set/choose: text; member section: the section
  std::vector<int32_t> ids;      // pick: the answer; select: ids; connection: the connection id then members;
                                 // member: the member
  int32_t copyId = 0;            // connection: copy
  bool copyNew = false;          // connection: copy new (the copy's record is made on these members when played)
  std::vector<int32_t> copyTo;   // connection: the members of every copy-to target, in order
  int64_t number = 0;            // msgbox: answer code; tick: ms; dialog check: 0/1
  std::vector<double> values;    // member start/end: the point; member rotation: degrees
};

struct Script {
  std::string path;
  std::vector<ScriptCommand> commands;

  // Reads and checks a script; throws InputError naming the file, the line and the problem.
  static Script load(const std::string& path, const AliasMap& aliases);
  static Script parse(const std::string& path, const std::string& text, const AliasMap& aliases);
};

}  // namespace dorvsim
