// Recording and scripted stand-ins for the outward services, shared by the tests:
// each records what the engine asked for and answers from a script. Install one with
// its Installed... guard, which puts the default service back when the test ends.
#pragma once

#include "core/link_service.h"
#include "core/message_service.h"
#include "core/sound_service.h"

#include <deque>
#include <string>
#include <vector>

namespace kel::testing {

// The message boxes: every box shown, in order, with its kind; advice answers come from
// a script (unscripted: not ticked). An exit request is recorded, not carried out.
class RecordingMessageService : public MessageService {
public:
    struct Box {
        enum class Kind { Info, Advice, Error };
        Kind kind;
        std::string caption; // the error box's caption; empty for the others
        std::string text;
        int page = 0; // the advice box's picture page
    };

    void Info(const std::string& text) override {
        boxes.push_back({Box::Kind::Info, std::string(), text, 0});
    }
    bool Advice(const std::string& text, int page) override {
        boxes.push_back({Box::Kind::Advice, std::string(), text, page});
        if (adviceTicks.empty()) return false;
        const bool ticked = adviceTicks.front();
        adviceTicks.pop_front();
        return ticked;
    }
    void Error(const std::string& caption, const std::string& text) override {
        boxes.push_back({Box::Kind::Error, caption, text, 0});
    }
    void ExitProgram(int code) override { exitCodes.push_back(code); }

    // The texts of every box shown, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Box& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

    std::vector<Box> boxes;
    std::deque<bool> adviceTicks; // the answers of the next advice boxes
    std::vector<int> exitCodes;
};

// The sound system: every request in order; a stop is recorded as Kind::Stop.
class RecordingSoundService : public SoundService {
public:
    struct Request {
        enum class Kind { Play, Stop };
        Kind kind;
        std::string name;
        SoundMode mode = SoundMode::Async;
        QByteArray wave;
    };

    void Play(const std::string& name, const QByteArray& wave, SoundMode mode) override {
        requests.push_back({Request::Kind::Play, name, mode, wave});
    }
    void Stop() override {
        requests.push_back({Request::Kind::Stop, std::string(), SoundMode::Async, QByteArray()});
    }

    std::vector<Request> requests;
};

// The link opener: every address asked for; answers `accept`.
class RecordingLinkService : public LinkService {
public:
    bool Open(const std::string& address) override {
        addresses.push_back(address);
        return accept;
    }
    std::vector<std::string> addresses;
    bool accept = true;
};

// Each guard installs its recording service for its own lifetime.
class InstalledMessages {
public:
    InstalledMessages() { SetMessageService(&service); }
    ~InstalledMessages() { SetMessageService(nullptr); }
    RecordingMessageService service;
};

class InstalledSounds {
public:
    InstalledSounds() { SetSoundService(&service); }
    ~InstalledSounds() { SetSoundService(nullptr); }
    RecordingSoundService service;
};

class InstalledLinks {
public:
    InstalledLinks() { SetLinkService(&service); }
    ~InstalledLinks() { SetLinkService(nullptr); }
    RecordingLinkService service;
};

} // namespace kel::testing
