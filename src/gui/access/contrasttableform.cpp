#include "access/contrasttableform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>

#include "app/contrasttablelogic.h"
#include "controls/dialogfont.h"
#include "common/qtcolor.h"
#include "language/accessibletexts.h"

namespace varnel::gui {

namespace {

constexpr QSize kDesignSize{720, 520};
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 22;
constexpr int kChipSize = 12;
constexpr int kCellPadding = 4;

// The grades as the HTML export colours them, so the two look alike.
QColor GradeBackground(TContrastGrade grade)
{
    switch (grade) {
    case TContrastGrade::AAA: return QColor(0x1b, 0x7f, 0x3b);
    case TContrastGrade::AA: return QColor(0x8f, 0xd1, 0x9e);
    case TContrastGrade::Large: return QColor(0xff, 0xe0, 0x8a);
    case TContrastGrade::Fail: break;
    }
    return QColor(0xf4, 0xa6, 0xa6);
}

// Each cell is a patch of its grade's colour with the ratio on it. The style's item painting
// lays out a check box, an icon and elided text for every cell; a page of 200 colours has
// 40 000 of them, so the cells paint themselves.
class TRatioDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        painter->drawText(option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0), Qt::AlignRight | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
    }
};

// What a screen reader says of the controls that show no caption of their own; the same
// texts as the Korean language file's accessible section.
constexpr TAccessibleText kAccessibleTexts[] = {
    {"ContrastGrid", "명암비 표", "행은 글자색, 열은 바탕색입니다"},
};

}  // namespace

TContrastTableModel::TContrastTableModel(const TContrastTableLogic& table, QObject* parent)
    : QAbstractTableModel(parent), FTable(table)
{
    // Headers are asked for again and again while the view lays itself out.
    for (int i = 0; i < table.Grid().Size(); ++i) {
        const TColorItem& item = table.Items()[static_cast<std::size_t>(i)];
        FLabels.push_back(QString::fromStdString(table.Label(i)));
        FShortLabels.push_back(QString::fromStdString(item.Name.empty() ? ColorToHtmlRGB(item.Color) : item.Name));
        QPixmap chip(kChipSize, kChipSize);
        chip.fill(ToQColor(item.Color));
        FChips.push_back(chip);
    }
}

int TContrastTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FTable.Grid().Size();
}

int TContrastTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FTable.Grid().Size();
}

QVariant TContrastTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const double ratio = FTable.Grid().Ratio(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", ratio);
        return QString::fromLatin1(text);
    }
    // The level is shown by the cell's colour; a screen reader says it.
    case Qt::AccessibleTextRole: return QString::fromStdString(FTable.CellText(index.row(), index.column()));
    case Qt::BackgroundRole: return GradeBackground(GradeOf(ratio));
    case Qt::ForegroundRole: return GradeOf(ratio) == TContrastGrade::AAA ? QColor(Qt::white) : QColor(Qt::black);
    case Qt::TextAlignmentRole: return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole: return FLabels[index.row()] + QStringLiteral(" / ") + FLabels[index.column()];
    default: return {};
    }
}

QVariant TContrastTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0 || section >= FTable.Grid().Size()) return {};
    switch (role) {
    // A column is narrow: its name, with name and value in full as its hint.
    case Qt::DisplayRole: return orientation == Qt::Horizontal ? FShortLabels[section] : FLabels[section];
    case Qt::ToolTipRole: return FLabels[section];
    case Qt::DecorationRole: return FChips[static_cast<std::size_t>(section)];
    case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

TContrastTableForm::TContrastTableForm(TContrastTableLogic& table, QWidget* owner, const TTranslateHook& translate)
    : QDialog(owner), FTable(table)
{
    setObjectName(QStringLiteral("ContrastTableForm"));
    setWindowTitle(QStringLiteral("명암비 표"));
    setFont(DialogFont());
    resize(kDesignSize);

    auto* layout = new QVBoxLayout(this);
    FPageName = new QLabel(QString::fromStdString(table.Caption()), this);
    FPageName->setObjectName(QStringLiteral("lblPageName"));
    QFont bold = FPageName->font();
    bold.setBold(true);
    FPageName->setFont(bold);
    FPageName->setTextFormat(Qt::PlainText);
    layout->addWidget(FPageName);
    FLegend = new QLabel(QStringLiteral("행의 색상을 글자로, 열의 색상을 바탕으로 한 WCAG 명암비입니다. 진한 녹색: AAA "
                                        "(7:1), 연한 녹색: AA (4.5:1), 노랑: 큰 글자만 (3:1), 빨강: 미달."),
                         this);
    FLegend->setObjectName(QStringLiteral("lblLegend"));
    FLegend->setWordWrap(true);
    layout->addWidget(FLegend);

    FModel = new TContrastTableModel(table, this);
    FView = new QTableView(this);
    FView->setObjectName(QStringLiteral("ContrastGrid"));
    FView->setModel(FModel);
    FView->setItemDelegate(new TRatioDelegate(FView));
    // Every cell is the same size: fixed sections let the view skip measuring each one.
    FView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FView->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    FView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FView->verticalHeader()->setDefaultSectionSize(kCellHeight);
    FView->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    FView->setWordWrap(false);
    FView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrows walk the cells; Tab goes on to the buttons instead of trapping the keyboard.
    FView->setTabKeyNavigation(false);
    layout->addWidget(FView, 1);

    auto* buttons = new QHBoxLayout;
    FExportHtmlButton = new QPushButton(QStringLiteral("HTML로 저장..."), this);
    FExportHtmlButton->setObjectName(QStringLiteral("btnExportHtml"));
    FExportCsvButton = new QPushButton(QStringLiteral("CSV로 저장..."), this);
    FExportCsvButton->setObjectName(QStringLiteral("btnExportCsv"));
    FCloseButton = new QPushButton(QStringLiteral("닫기"), this);
    FCloseButton->setObjectName(QStringLiteral("btnClose"));
    FCloseButton->setDefault(true);
    buttons->addWidget(FExportHtmlButton);
    buttons->addWidget(FExportCsvButton);
    buttons->addStretch(1);
    buttons->addWidget(FCloseButton);
    layout->addLayout(buttons);
    connect(FExportHtmlButton, &QPushButton::clicked, this, [this] { FTable.ExportHtml(); });
    connect(FExportCsvButton, &QPushButton::clicked, this, [this] { FTable.ExportCsv(); });
    connect(FCloseButton, &QPushButton::clicked, this, &QDialog::accept);

    SetAccessibleTexts(*this, kAccessibleTexts);
    if (translate) translate(*this);
}

}  // namespace varnel::gui
