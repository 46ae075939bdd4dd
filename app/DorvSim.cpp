#include "app/DorvSim.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "app/InputError.h"
#include "app/ModelJson.h"
#include "app/Scene.h"
#include "app/Script.h"
#include "app/SimUiDriver.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkMacro.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZelkCommandCookieImpl.h"
#include "platform/com/HResult.h"
#include "platform/com/LibraryLoader.h"

namespace dorvsim {

namespace {

// A failure the run cannot go on from; the model file is not written.
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string hex(int32_t n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(n));
  return buf;
}

std::string where(const Script& script, const ScriptCommand& c) {
  return script.path + ":" + std::to_string(c.line);
}

// Writes a file by write(stream): beside and renamed over, so a failed write leaves no half file under the name.
template <class Write>
void writeFile(const std::string& path, Write&& write) {
  const std::string tmp = path + ".tmp";
  auto fail = [&] {
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    throw RunFailure(path + ": cannot write the file");
  };
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) fail();
    try {
      write(f);
    } catch (...) {
      f.close();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      throw;
    }
    if (!f.flush()) fail();
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) fail();
}

// Plays a checked script against a host whose model holds the scene.
class Player {
 public:
  Player(const Script& script, const AliasMap& aliases, hostsim::Host& host, com::HostRegistry& registry,
         SimUiDriver& driver, std::ostream& out)
      : script_(script), aliases_(aliases), host_(host), registry_(registry), driver_(driver), out_(out) {}

  void play() {
    for (const ScriptCommand& c : script_.commands) {
      // A copy's record belongs to the undo step of the command that builds it; a command that cannot be that one
      // (an asynchronous one, which may keep its own step open) or an undo ends the step first.
      if (c.verb == Verb::ARun || c.verb == Verb::Undo) closeCopyRecordStep();
      step(c);
      if (c.verb == Verb::Run) closeCopyRecordStep();
      afterCall();
    }
    closeCopyRecordStep();
    endDialogsLeftOpen();
    if (driver_.pendingDialogActions() > 0)
      out_ << "[note] " << driver_.pendingDialogActions() << " dialog action(s) found no dialog\n";
    if (host_.pendingPicks() > 0) out_ << "[note] " << host_.pendingPicks() << " pick answer(s) were not used\n";
    running_.clear();
  }

  // A dialog left open (an OK its own check refused, a script that never closed it, a script line found wrong as it
  // was played) ends with the run, its command ended while the host still holds the model, as the host closes its
  // windows at the end of a session. Left loaded past the host, it ends when the next run's first command starts and
  // its End procedure reaches a host that is gone.
  void endDialogsLeftOpen() {
    const com::HResult ended = guarded([&] { driver_.unloadDialogsLeftOpen(); });
    flushTranscript();
    if (ended.failed()) out_ << "[failed] the end of the run: " << ended.description() << '\n';
    afterCall();
  }

  // Prints what the libraries wrote on the command line since the last call: prompts marked "> ".
  void flushTranscript() {
    const auto& t = host_.transcript();
    for (; printed_ < t.size(); ++printed_) {
      std::string text = t[printed_].text;
      if (!text.empty() && text.back() == '\n') text.pop_back();
      if (!text.empty() && text.back() == '\r') text.pop_back();
      out_ << (t[printed_].channel == hostsim::Channel::Prompt ? "> " : "") << text << '\n';
    }
  }

 private:
  struct Running {
    std::shared_ptr<host::ZelkAMacro> macro;
    std::shared_ptr<hostsim::ZelkCommandCookieImpl> cookie;
  };

  // After each call into a library: its posted commands go back to it, then its output is printed.
  void afterCall() {
    const std::size_t before = host_.deliveries.size();
    try {
      host_.deliverPostedCommands();
    } catch (const std::exception& e) {
      flushTranscript();
      out_ << "[failed] posted command: " << e.what() << '\n';
    }
    flushTranscript();
    for (std::size_t i = before; i < host_.deliveries.size(); ++i) {
      const auto& d = host_.deliveries[i];
      if (d.result != 0)
        out_ << "[failed] command " << d.command << ": " << hex(d.result) << " " << d.description << '\n';
    }
    // The host holds an asynchronous command's macro until its cookie is finished.
    std::erase_if(running_, [](const Running& r) { return r.cookie->finished(); });
  }

  void closeCopyRecordStep() {
    if (copyRecordStepOpen_) host_.model().endUndoGroup();
    copyRecordStepOpen_ = false;
  }

  com::ObjectPtr create(const ScriptCommand& c) {
    try {
      return registry_.CreateObject(c.name);
    } catch (const com::ComError& e) {
      throw InputError(where(script_, c) + ": cannot create \"" + c.name + "\": " + e.description());
    }
  }

  void report(const ScriptCommand& c, const com::HResult& r) {
    flushTranscript();
    if (r.failed()) out_ << "[failed] " << c.name << ": " << hex(r.number()) << " " << r.description() << '\n';
  }

  template <class F>
  com::HResult guarded(F&& f) {
    // A library answers with an HResult; anything thrown across the interface is a failure of the same kind.
    return com::guardHResult(std::forward<F>(f));
  }

  void step(const ScriptCommand& c) {
    switch (c.verb) {
      case Verb::Set: set(c); break;
      case Verb::Pick: host_.queuePick(resolve(c, c.ids.front())); break;
      case Verb::Select: host_.selection = resolve(c, c.ids); break;
      case Verb::Run: {
        auto macro = std::dynamic_pointer_cast<host::ZelkMacro>(create(c));
        if (!macro) throw InputError(where(script_, c) + ": \"" + c.name + "\" is no command (ZelkMacro)");
        // A dialog-less command answers the host through the command connection: the state and result are this
        // command's own, so they start unset, and are shown when the command took the connection.
        host_.command.taken = false;
        host_.command.state = 0;
        host_.command.resultConnectionId = 0;
        out_ << "[run " << c.name << "]\n";
        report(c, guarded([&] { return macro->Run(host_.dorvApplication(), host_.pvexApplication()); }));
        if (host_.command.taken)
          out_ << "[result] state " << host_.command.state << " connection " << host_.command.resultConnectionId
               << '\n';
        break;
      }
      case Verb::ARun: {
        auto macro = std::dynamic_pointer_cast<host::ZelkAMacro>(create(c));
        if (!macro)
          throw InputError(where(script_, c) + ": \"" + c.name + "\" is no asynchronous command (ZelkAMacro)");
        auto cookie = std::dynamic_pointer_cast<hostsim::ZelkCommandCookieImpl>(host_.newCookie(macro));
        running_.push_back({macro, cookie});
        out_ << "[arun " << c.name << "]\n";
        report(c, guarded([&] { return macro->Run(cookie, host_.dorvApplication(), host_.pvexApplication()); }));
        break;
      }
      case Verb::Connection: {
        hostsim::CommandConnectionData data;
        data.connectionId = resolve(c, c.ids.front());
        data.members.assign(c.ids.begin() + 1, c.ids.end());
        data.copyId = c.copyId == 0 ? 0 : resolve(c, c.copyId);
        if (c.copyNew) {
          // The copy's record: the copied connection's name and type key, on the members listed. It is made in an
          // undo step the next command's own joins, so undoing that command takes the record too.
          if (!copyRecordStepOpen_) host_.model().beginUndoGroup();
          copyRecordStepOpen_ = true;
          const hostsim::ConnectionRecord source = host_.model().connection(data.connectionId);
          data.copyId = host_.model().createConnection(source.name, source.typeKey, source.origin);
          host_.model().editConnection(data.copyId).members = data.members;
        }
        // A copy tells main from secondary by their angles to a reference member: the first one listed.
        if (!data.members.empty()) data.referenceId = data.members.front();
        data.copies = copyTargets(c, data.connectionId);
        host_.command = data;
        break;
      }
      case Verb::Dialog: dialog(c); break;
      case Verb::MsgBox: driver_.answerMsgBox(static_cast<int32_t>(c.number)); break;
      case Verb::Tick: {
        const com::HResult r = guarded([&] { driver_.tick(c.number); });
        flushTranscript();
        if (r.failed()) out_ << "[failed] tick: " << r.description() << '\n';
        break;
      }
      case Verb::Undo:
        // The host's undo: the last command, which is one undo group. Not while a command still holds its group
        // open (a dialog shown modeless): its step is not over yet.
        if (host_.model().undoDepth() > 0)
          out_ << "[undo] a command is still open: nothing undone\n";
        else
          out_ << (host_.model().undoLastGroup() ? "[undo]\n" : "[undo] nothing to undo\n");
        break;
      case Verb::Member: member(c); break;
      case Verb::Dump: {
        flushTranscript();
        if (c.name.empty()) writeModel(out_, host_, aliases_);
        else writeFile(c.name, [&](std::ostream& f) { writeModel(f, host_, aliases_); });
        break;
      }
    }
  }

  // `@last`: the live connection with the highest id, which is the one created last (ids are never reused).
  int32_t resolve(const ScriptCommand& c, int32_t id) {
    if (id != kLastConnection) return id;
    std::vector<int32_t> connections;
    // Members built from plates are records too, but no connection a script means.
    for (int32_t id : host_.model().ids(hostsim::ObjectType::Connection))
      if (!host_.model().get(id).builtUp) connections.push_back(id);
    if (connections.empty()) throw InputError(where(script_, c) + ": @last: the model holds no connection yet");
    flushTranscript();
    out_ << "[@last " << connections.back() << "]\n";
    return connections.back();
  }

  std::vector<int32_t> resolve(const ScriptCommand& c, std::vector<int32_t> ids) {
    for (int32_t& id : ids) id = resolve(c, id);
    return ids;
  }

  // The copy-to members cut into targets of as many members as the copied connection has, in its attach order.
  std::vector<hostsim::CopyTarget> copyTargets(const ScriptCommand& c, int32_t source) {
    if (c.copyTo.empty()) return {};
    const hostsim::Object* o = host_.model().find(source);
    if (!o || !o->connection)
      throw InputError(where(script_, c) + ": copy-to: " + std::to_string(source) + " is no connection");
    const std::size_t per = o->connection->members.size();
    if (per < 2 || c.copyTo.size() % per != 0)
      throw InputError(where(script_, c) + ": copy-to: " + std::to_string(c.copyTo.size()) +
                       " member(s) do not make targets of " + std::to_string(per) + ", the members of connection " +
                       std::to_string(source));
    std::vector<hostsim::CopyTarget> targets;
    for (std::size_t i = 0; i < c.copyTo.size(); i += per) {
      hostsim::CopyTarget t{source, c.copyTo[i], c.copyTo[i + 1], {}};
      t.rest.assign(c.copyTo.begin() + static_cast<std::ptrdiff_t>(i + 2),
                    c.copyTo.begin() + static_cast<std::ptrdiff_t>(i + per));
      targets.push_back(std::move(t));
    }
    return targets;
  }

  // A member changed between commands, as the application's own edit changes one: one undo step of its own, taken
  // back by `undo` like a command. The connections on it keep what they built until a command rebuilds them.
  void member(const ScriptCommand& c) {
    const std::string at = where(script_, c) + ": member: ";
    hostsim::Model& model = host_.model();
    const int32_t id = c.ids.front();
    const hostsim::Object* o = model.find(id);
    if (!o || !o->member) throw InputError(at + std::to_string(id) + " is no member with a section");
    if (model.undoDepth() > 0) {
      out_ << "[member] a command is still open: nothing changed\n";
      return;
    }
    hostsim::MemberRecord changed = *o->member;
    if (c.name == "section") {
      if (!host_.sectionTable().find(c.text)) throw InputError(at + "unknown section \"" + c.text + "\"");
      changed.section = c.text;
    } else if (c.name == "rotation") {
      changed.rotation = c.values[0] * std::numbers::pi / 180.0;
    } else {
      (c.name == "start" ? changed.start : changed.end) = {c.values[0], c.values[1], c.values[2]};
      const double dx = changed.end[0] - changed.start[0], dy = changed.end[1] - changed.start[1],
                   dz = changed.end[2] - changed.start[2];
      // As a scene's member: longer than the model's length tolerance, its span finite.
      const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (!std::isfinite(length) || !(length > 1e-9))
        throw InputError(at + "the member would be shorter than the model's length tolerance (1e-9)");
    }
    model.beginUndoGroup();
    *model.edit(id).member = changed;
    model.endUndoGroup();
  }

  void set(const ScriptCommand& c) {
    if (c.name == "designcode") {
      host_.model().designCode = c.text;
    } else if (c.name == "MEASUREMENT") {
      host_.setMeasurement(c.text == "0" ? int16_t{0} : int16_t{1});
    } else {
      const com::Variant text(c.text);
      host_.model().systemVariables[c.name] = text.isNumeric() ? com::Variant(text.toDouble()) : text;
    }
  }

  void dialog(const ScriptCommand& c) {
    forms::Action a;
    if (c.name == "set") a = forms::act::setText(c.control, c.text);
    else if (c.name == "check") a = forms::act::check(c.control, c.number != 0);
    else if (c.name == "choose") a = forms::act::choose(c.control, c.text);
    else if (c.name == "click") a = forms::act::click(c.control);
    else if (c.name == "spin") a = c.number != 0 ? forms::act::spinUp(c.control) : forms::act::spinDown(c.control);
    else if (c.name == "show") a = driver_.show(c.control);
    else a = forms::act::close();
    // Acting on a shown dialog runs the library's handlers; a fault there is reported and the script goes on.
    const com::HResult r = guarded([&] { driver_.dialogAction(std::move(a)); });
    flushTranscript();
    if (r.failed()) out_ << "[failed] " << where(script_, c) << ": dialog " << c.name << ": " << r.description() << '\n';
  }

  const Script& script_;
  const AliasMap& aliases_;
  hostsim::Host& host_;
  com::HostRegistry& registry_;
  SimUiDriver& driver_;
  std::ostream& out_;
  std::size_t printed_ = 0;
  std::vector<Running> running_;
  bool copyRecordStepOpen_ = false;  // an undo step holding a copy's record waits for the command that builds it
};

}  // namespace

int DorvSim::run(const Options& options) {
  try {
    // Everything is read and checked first: a bad input stops the run before anything runs or is written.
    const hostsim::SectionTable& sections = hostsim::SectionTable::standard();
    const Scene scene = Scene::load(options.scene, sections);
    const Script script = Script::load(options.script, scene.aliases);

    com::HostRegistry registry;
    for (const std::string& path : options.libraries) {
      try {
        registry.load(path);
      } catch (const com::ComError& e) {
        throw InputError(path + ": cannot load the library: " + e.description());
      }
    }
    for (const ScriptCommand& c : script.commands) {
      if (c.verb == Verb::Set && c.name == "MEASUREMENT" && std::stoi(c.text) != scene.measurement)
        // The scene's lengths are in its units; switching the measurement would read them in the other ones.
        throw InputError(where(script, c) + ": MEASUREMENT " + c.text + " contradicts the scene's units (" +
                         (scene.metric ? "mm" : "in") + ")");
      if (c.verb != Verb::Run && c.verb != Verb::ARun) continue;
      if (!registry.knows(c.name)) throw InputError(where(script, c) + ": unknown ProgID \"" + c.name + "\"");
      // The kind of command is checked before anything runs, so a wrong one never stops a half-played script.
      com::ObjectPtr object;
      try {
        object = registry.CreateObject(c.name);
      } catch (const com::ComError& e) {
        throw InputError(where(script, c) + ": cannot create \"" + c.name + "\": " + e.description());
      }
      if (c.verb == Verb::Run && !std::dynamic_pointer_cast<host::ZelkMacro>(object))
        throw InputError(where(script, c) + ": \"" + c.name + "\" is no command (ZelkMacro)");
      if (c.verb == Verb::ARun && !std::dynamic_pointer_cast<host::ZelkAMacro>(object))
        throw InputError(where(script, c) + ": \"" + c.name + "\" is no asynchronous command (ZelkAMacro)");
    }

    {
      hostsim::Host host;
      host.sections = scene.catalogue ? &*scene.catalogue : &sections;
      scene.build(host);
      host.model().clearUndoHistory();  // the scene is the drawing as opened: nothing before it to undo
      SimUiDriver driver(out_);
      forms::DriverScope scope(driver);
      Player player(script, scene.aliases, host, registry, driver, out_);
      driver.beforePrint = [&player] { player.flushTranscript(); };
      // The host's own notices take their place among what the libraries wrote so far.
      host.notice = [&player, this](const std::string& line) {
        player.flushTranscript();
        out_ << line << '\n';
      };
      try {
        player.play();
      } catch (...) {
        player.endDialogsLeftOpen();
        throw;
      }
      player.flushTranscript();
      host.notice = nullptr;
      if (options.finished) options.finished(host);
      // Written while the host still holds the model, element by element: never a second copy of it as text.
      if (!options.out.empty())
        writeFile(options.out, [&](std::ostream& f) { writeModel(f, host, scene.aliases); });
    }
    out_.flush();
    return kExitOk;
  } catch (const InputError& e) {
    out_.flush();
    err_ << "dorv-sim: " << e.what() << '\n';
    return kExitBadInput;
  } catch (const std::exception& e) {
    out_.flush();
    err_ << "dorv-sim: " << e.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace dorvsim
