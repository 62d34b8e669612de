#pragma once

namespace Orvane {

// What the event collector knows of every dispatcher, whatever its event
// class: enough to keep them in one map and look them up by id.
class EventDispatcherBase {
public:
    virtual ~EventDispatcherBase() = default;
    virtual int GetEventID() = 0;

protected:
    EventDispatcherBase() = default;
    EventDispatcherBase(const EventDispatcherBase&) = delete;
    EventDispatcherBase& operator=(const EventDispatcherBase&) = delete;
};

}  // namespace Orvane
