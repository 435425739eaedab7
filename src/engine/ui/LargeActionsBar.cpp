/*
 * Sums up the files that big().trashable() returns and offers one button that hands their removal
 * to the VM. The constructor builds the row and fills it once; after that BigFiles::changed
 * reaches refresh() through later_. Each refresh works out the count and the size from the model
 * again, so the bar keeps no copy of the selection.
 */
#include "engine/ui/LargeActionsBar.h"

#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/PrimaryButton.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "engine/ui/LargeFilesTexts.h"

#include <QHBoxLayout>

namespace vantrel {

LargeActionsBar::LargeActionsBar(VM& vm, QWidget* parent)
    : Card(12, Card::fillingBox(), parent), vm_(vm) {
    auto* line = new QHBoxLayout(content());
    line->setContentsMargins(0, 0, 0, 0);
    title_ = new TextLabel(QString(), textFont(TextStyle::headline), std::nullopt, std::nullopt, content());
    line->addWidget(title_);
    line->addWidget(
        new TextLabel(bigSelectionNote(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, content()));
    line->addStretch(1);
    trash_ = new PrimaryButton(Vantrel::tr("Chuyển vào Thùng rác"), QStringLiteral("trash"), Theme::red, true,
                               [this] { vm_.confirmTrashBig(); }, content());
    line->addWidget(trash_);
    later_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_.big(), &BigFiles::changed, later_, &RefreshLater::request);
    refresh();
}

void LargeActionsBar::refresh() {
    const QList<BigFile> chosen = vm_.big().trashable();
    qint64 kb = 0;
    // Sizes add up in KB as 64-bit numbers; with nothing chosen the sum stays 0 and the button is
    // disabled.
    for (const BigFile& f : chosen) kb += f.kb;
    title_->setText(bigSelectionTitle(chosen.size(), kb));
    trash_->setDisabled(chosen.isEmpty());
}

}  // namespace vantrel
