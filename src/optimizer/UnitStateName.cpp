/*
 * Turns a unit's state word into a short translated label by exact, case-sensitive comparison,
 * with the input itself as the fallback.
 */
#include "optimizer/UnitStateName.h"

#include "core/Tr.h"

namespace vantrel {

QString unitStateName(const QString& state) {
    QString plain = state;
    // The suffix has 8 characters, so "enabled-runtime" becomes "enabled" and matches below; state
    // stays whole for the fallback.
    if (plain.endsWith(QLatin1String("-runtime"))) plain.chop(8);
    if (plain == QLatin1String("enabled")) return Vantrel::tr("BẬT");
    if (plain == QLatin1String("disabled")) return Vantrel::tr("ĐÃ TẮT");
    if (plain == QLatin1String("static")) return Vantrel::tr("TĨNH");
    if (plain == QLatin1String("generated")) return Vantrel::tr("TỰ SINH");
    if (plain == QLatin1String("masked")) return Vantrel::tr("ĐÃ CHẶN");
    if (plain == QLatin1String("indirect")) return Vantrel::tr("GIÁN TIẾP");
    if (plain == QLatin1String("alias")) return Vantrel::tr("BÍ DANH");
    if (plain == QLatin1String("transient")) return Vantrel::tr("TẠM THỜI");
    if (plain == QLatin1String("linked")) return Vantrel::tr("LIÊN KẾT");
    return state.toUpper();
}

}  // namespace vantrel
