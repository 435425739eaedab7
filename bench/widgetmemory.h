#pragma once
#include <QJsonObject>

// One bench_speed line for the free-space widget: vantrel-widget (beside the bench program)
// started in its medium size, and its resident memory read once it has settled.
//   work "widget-memory", vantrelMs (from start until the memory settled), reference and
//   referenceMs/ratio (none: null), goal, vantrelRssMB, withinGoal; skipped when the widget
//   is not built.
QJsonObject widgetMemoryLine();
