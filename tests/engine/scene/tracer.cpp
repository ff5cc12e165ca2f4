/*
 * Appends the events of every Tracer to one shared trace, runs the hook a test set for an event
 * once it is written, and hands the trace over emptied on take.
 */
#include "engine/scene/tracer.h"

namespace skyrend {
namespace {

std::vector<std::string> trace;

}  // namespace

COMPONENT(Tracer, FIELDS(target, partner, route, mood, amount, spawn, onClick, traceFrames),
          MESSAGES(Ping, Pong, Amount, Maybe, Meet, Count));
COMPONENT(EarlyTracer, BASE(Tracer), ORDER(-1));

std::string Tracer::take() { return join(std::exchange(trace, {}), " "); }

void Tracer::note(const std::string& event) {
  trace.push_back(object().name() + "." + event);
  // Indexing alone would add an empty function for an unknown event, and calling that throws.
  if (when.contains(event)) when[event]();
}

void Tracer::noteFrame(const std::string& event) {
  if (traceFrames) note(event);
}

void Tracer::Meet(Ref<Tracer> other, Mood newMood) {
  partner = other;
  mood = newMood;
}

Routine Tracer::Count(float pause) {
  note("1");
  co_await pauseFor(pause);
  note("2");
  co_await seconds(pause);
  note("3");
}

Routine Tracer::pauseFor(float pause) { co_await seconds(pause); }

}  // namespace skyrend
