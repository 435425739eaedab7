// Lays out a treemap with the squarified layout and prints the tiles, or times the layout
// the space map runs at every pass.
//
//   bench_treemap --sizes 6,6,4,3,2,2,1 --rect 0,0,6,4
//   bench_treemap
//
//   --sizes a,b,…   the values, in order (any number of them, separated by commas)
//   --rect x,y,w,h  the rectangle: its top-left corner (y grows downward) and its size
//
// With both options: one JSON array on standard output, one object per value in the
// order given, [{"x":…,"y":…,"w":…,"h":…}, …], numbers as the shortest text that reads
// back as the same double. Acceptance checks read it: keep it stable.
// Without options: 10,000 layouts of 41 random sizes (those of a folder's 40 largest
// children and the rest) in an 800 by 420 rectangle, and one JSON object
// {"layouts": …, "values": …, "totalMs": …, "usPerLayout": …}.
// Exit status 0; 2 with a message on standard error for a bad command line.

#include "cleanup/Squarify.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>

using namespace vantrel;

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "bench_treemap: %s\n", qPrintable(message));
    return 2;
}

// Numbers separated by commas; nothing when one of them is not a number.
std::optional<QList<double>> numbers(const QString& text) {
    QList<double> out;
    if (text.trimmed().isEmpty()) return out;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
        out << v;
    }
    return out;
}

QByteArray json(double v) {
    if (!std::isfinite(v)) return "null";
    return QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("sizes"), QStringLiteral("The values, separated by commas."), QStringLiteral("a,b,…")});
    parser.addOption({QStringLiteral("rect"), QStringLiteral("The rectangle: x,y,w,h."), QStringLiteral("x,y,w,h")});
    parser.addHelpOption();
    if (!parser.parse(app.arguments())) return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty()) return fail(QStringLiteral("unexpected arguments"));

    const bool sizesSet = parser.isSet(QStringLiteral("sizes")), rectSet = parser.isSet(QStringLiteral("rect"));
    if (sizesSet != rectSet) return fail(QStringLiteral("--sizes and --rect go together"));

    if (sizesSet) {
        const auto sizes = numbers(parser.value(QStringLiteral("sizes")));
        if (!sizes) return fail(QStringLiteral("--sizes takes numbers separated by commas"));
        const auto r = numbers(parser.value(QStringLiteral("rect")));
        if (!r || r->size() != 4) return fail(QStringLiteral("--rect takes four numbers: x,y,w,h"));
        const QList<QRectF> rects = squarify(*sizes, QRectF((*r)[0], (*r)[1], (*r)[2], (*r)[3]));
        QByteArray out = "[";
        for (qsizetype i = 0; i < rects.size(); ++i) {
            const QRectF& t = rects[i];
            if (i) out += ", ";
            out += "{\"x\":" + json(t.x()) + ",\"y\":" + json(t.y()) + ",\"w\":" + json(t.width()) +
                   ",\"h\":" + json(t.height()) + "}";
        }
        out += "]\n";
        std::fputs(out.constData(), stdout);
        return 0;
    }

    constexpr int kLayouts = 10'000, kValues = 41;
    // Sizes in KB as a home folder's children have them (1 KB to about 100 GB), largest
    // first as the listing gives them; made before the clock starts.
    QRandomGenerator random(41);
    QList<QList<double>> inputs;
    inputs.reserve(kLayouts);
    for (int l = 0; l < kLayouts; ++l) {
        QList<double> values;
        for (int i = 0; i < kValues; ++i) values << std::pow(10.0, random.generateDouble() * 8);
        std::sort(values.begin(), values.end(), std::greater<>());
        inputs << values;
    }
    const QRectF rect(0, 0, 800, 420);
    double sink = 0;
    QElapsedTimer clock;
    clock.start();
    for (const QList<double>& values : std::as_const(inputs)) sink += squarify(values, rect).last().width();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("{\"layouts\": %d, \"values\": %d, \"totalMs\": %.3f, \"usPerLayout\": %.3f}\n", kLayouts, kValues, ms,
                ms * 1000.0 / kLayouts);
    return sink < 0 ? 1 : 0;
}
