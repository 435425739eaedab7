#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace vantrel {

// The kind of a finding, derived from its path.
enum class CleanGroup { cache = 0, dev = 1, logs = 2, mail = 3, tmp = 4, trash = 5 };

const QList<CleanGroup>& allCleanGroups();
std::optional<CleanGroup> cleanGroupFromRaw(int raw);
QString cleanGroupTitle(CleanGroup group);
QString cleanGroupBadge(CleanGroup group);
// The group of a finding's path; a rule row's Linux place has its row's group.
CleanGroup cleanGroupOf(const QString& path);
// Whether cleanGroupOf(path) is the trash group, found without the other groups' tests.
bool inTrashGroup(const QString& path);

}  // namespace vantrel
