#pragma once
#include <QString>

namespace vantrel {

// What a page's message line says when the user asks for an action (ejecting a volume,
// ending a process, switching a service) while another of its actions still runs: the
// request is refused aloud, never dropped in silence. A change to files that another
// change holds up says FileJobs::refusal() instead.
QString actionRefusal();

}  // namespace vantrel
