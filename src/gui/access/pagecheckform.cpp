#include "access/pagecheckform.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/accesstexts.h"
#include "controls/dialogfont.h"
#include "app/pagecheck.h"
#include "language/messages.h"
#include "common/qtcolor.h"
#include "language/accessibletexts.h"

namespace varnel::gui {

namespace {

constexpr QSize kDesignSize{560, 480};
constexpr int kChip = 14;
constexpr int kGap = 6;
constexpr int kRowRole = Qt::UserRole;
constexpr int kThresholdDecimals = 3;
constexpr double kThresholdStep = 0.005;

// The pair as it is, then as the deficiency shows it: two patches, a gap, two patches.
QIcon PairIcon(const TPageCheckRow& row)
{
    // With 14-pixel patches and a 6-pixel gap the pixmap is 62 wide: the patches start at 0, 14,
    // 34 and 48. The gap stays transparent, so the tree's own background shows through it.
    QPixmap pixmap(4 * kChip + kGap, kChip);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const TColor colors[4] = {row.FirstColor, row.SecondColor, row.FirstSeen, row.SecondSeen};
    for (int i = 0; i < 4; ++i) {
        const QRect r((i * kChip) + (i >= 2 ? kGap : 0), 0, kChip, kChip);
        p.fillRect(r, ToQColor(colors[i]));
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    return QIcon(pixmap);
}

QString Distance(double deltaE)
{
    return QString::number(deltaE, 'f', 3);
}

// What a screen reader says of the controls that show no caption of their own; the same
// texts as the Korean language file's accessible section.
constexpr TAccessibleText kAccessibleTexts[] = {
    {"tvPairs", "구별하기 어려운 색 쌍", ""},
};

}  // namespace

TPageCheckForm::TPageCheckForm(TPageCheckLogic& check, const TMessages& texts, QWidget* owner,
                               const TTranslateHook& translate)
    : QDialog(owner), FCheck(check), FTexts(texts)
{
    setObjectName(QStringLiteral("PageCheckForm"));
    setWindowTitle(QStringLiteral("색각 검사"));
    setFont(DialogFont());
    resize(kDesignSize);

    auto* layout = new QVBoxLayout(this);
    FNote = new QLabel(QStringLiteral("색각 이상을 가장 심한 정도로 흉내 냈을 때 OKLab 거리(ΔE)가 기준보다 가까워져 "
                                      "구별하기 어려워지는 색상 쌍입니다. 원래는 기준 이상 떨어져 있던 쌍만 보입니다. "
                                      "쌍을 누르면 팔레트에서 선택됩니다."),
                       this);
    FNote->setObjectName(QStringLiteral("lblNote"));
    FNote->setWordWrap(true);
    layout->addWidget(FNote);

    auto* thresholdRow = new QHBoxLayout;
    FThresholdLabel = new QLabel(QStringLiteral("기준 ΔE(&T)"), this);
    FThresholdLabel->setObjectName(QStringLiteral("lblThreshold"));
    FThresholdBox = new QDoubleSpinBox(this);
    FThresholdBox->setObjectName(QStringLiteral("spThreshold"));
    FThresholdBox->setDecimals(kThresholdDecimals);
    FThresholdBox->setSingleStep(kThresholdStep);
    FThresholdBox->setRange(TPageCheckLogic::kMinThreshold, TPageCheckLogic::kMaxThreshold);
    FThresholdBox->setValue(check.Threshold());
    FThresholdLabel->setBuddy(FThresholdBox);
    thresholdRow->addWidget(FThresholdLabel);
    thresholdRow->addWidget(FThresholdBox);
    thresholdRow->addStretch(1);
    layout->addLayout(thresholdRow);

    FPairs = new QTreeWidget(this);
    FPairs->setObjectName(QStringLiteral("tvPairs"));
    FPairs->setColumnCount(2);
    FPairs->setHeaderHidden(true);
    FPairs->setIconSize(QSize(4 * kChip + kGap, kChip));
    FPairs->setRootIsDecorated(true);
    FPairs->header()->setStretchLastSection(false);
    FPairs->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FPairs->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(FPairs, 1);
    FNoneLabel = new QLabel(this);
    FNoneLabel->setObjectName(QStringLiteral("lblNone"));
    layout->addWidget(FNoneLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FCloseButton = new QPushButton(QStringLiteral("닫기"), this);
    FCloseButton->setObjectName(QStringLiteral("btnClose"));
    FCloseButton->setDefault(true);
    buttons->addWidget(FCloseButton);
    layout->addLayout(buttons);

    connect(FCloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(FThresholdBox, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        FCheck.SetThreshold(value);
        ShowRows();
    });
    connect(FPairs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { RowChosen(item); });
    connect(FPairs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { RowChosen(item); });

    SetAccessibleTexts(*this, kAccessibleTexts);
    if (translate) translate(*this);
    ShowRows();
}

void TPageCheckForm::ShowRows()
{
    FPairs->clear();
    const std::vector<TPageCheckRow>& rows = FCheck.Rows();
    for (const TVisionDeficiency deficiency : kVisionDeficiencies) {
        QTreeWidgetItem* group = nullptr;
        int count = 0;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const TPageCheckRow& row = rows[static_cast<std::size_t>(i)];
            if (row.Deficiency != deficiency) continue;
            if (!group) group = new QTreeWidgetItem(FPairs);
            auto* item = new QTreeWidgetItem(group);
            item->setIcon(0, PairIcon(row));
            item->setText(0, QString::fromStdString(FCheck.Label(row.First) + "  /  " + FCheck.Label(row.Second)));
            // Apart as they are, then as seen.
            item->setText(1, Distance(row.OriginalDeltaE) + QStringLiteral(" → ") + Distance(row.DeltaE));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setData(0, kRowRole, i);
            ++count;
        }
        if (!group) continue;
        const int total = count + FCheck.Unlisted(deficiency);
        group->setText(0,
                       QString::fromStdString(DeficiencyName(FTexts, deficiency)) + QStringLiteral(" (%1)").arg(total));
        group->setFlags(group->flags() & ~Qt::ItemIsSelectable);
        group->setExpanded(true);
    }
    const bool none = rows.empty();
    FPairs->setVisible(!none);
    FNoneLabel->setText(none ? QString::fromStdString(FTexts.msgNoConfusion) : QString());
    FNoneLabel->setVisible(none);
}

void TPageCheckForm::RowChosen(QTreeWidgetItem* item)
{
    // The current item can become null, for instance when the tree loses its items.
    if (!item) return;
    const QVariant row = item->data(0, kRowRole);
    // Headings have no data under kRowRole. Without this test their empty value would convert to 0
    // and select the first row.
    if (row.isValid()) FCheck.SelectRow(row.toInt());
}

}  // namespace varnel::gui
