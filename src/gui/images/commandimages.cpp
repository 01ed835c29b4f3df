#include "images/commandimages.h"

#include <QIconEngine>
#include <QString>

#include <optional>

#include "app/commands.h"

// The images live in a static library, whose resource initialiser the linker drops unless
// something refers to it; Q_INIT_RESOURCE must be called outside any namespace.
static void InitCommandImages()
{
    Q_INIT_RESOURCE(images);
}

namespace varnel::gui {

namespace {

TColorScheme GImageScheme = TColorScheme::Light;

// One command image in both sets; it answers from the set in place at each call.
class TCommandIconEngine : public QIconEngine {
public:
    explicit TCommandIconEngine(int index) : FIndex(index) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Shown().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Shown().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Shown().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Shown().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new TCommandIconEngine(FIndex); }
    QString key() const override { return QStringLiteral("VarnelCommandImage"); }
    bool isNull() override { return false; }

private:
    static QIcon ImageFile(int index, TColorScheme scheme)
    {
        const QString folder =
            scheme == TColorScheme::Dark ? QStringLiteral(":/images/dark/") : QStringLiteral(":/images/");
        return QIcon(folder + QStringLiteral("%1.png").arg(index, 2, 10, QLatin1Char('0')));
    }
    // Each set is read when it is first drawn: reading an image file finds its size, and most
    // commands show no image before their menu opens, the other scheme's set perhaps never.
    const QIcon& Shown() const
    {
        const TColorScheme scheme = GImageScheme == TColorScheme::Dark ? TColorScheme::Dark : TColorScheme::Light;
        std::optional<QIcon>& icon = scheme == TColorScheme::Dark ? FDark : FLight;
        if (!icon) icon = ImageFile(FIndex, scheme);
        return *icon;
    }

    int FIndex;
    mutable std::optional<QIcon> FLight;
    mutable std::optional<QIcon> FDark;
};

}  // namespace

QIcon CommandImage(int index)
{
    static const bool initialised = (InitCommandImages(), true);
    (void)initialised;
    if (index < 0 || index >= kImageCount) return {};
    return QIcon(new TCommandIconEngine(index));
}

void SetCommandImageScheme(TColorScheme scheme)
{
    GImageScheme = scheme;
}

QKeySequence ShortcutToKeySequence(int code)
{
    if (code == 0) return {};
    const int vk = code & 0xFF;
    int key = 0;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = vk;  // Qt::Key_A.. and Key_0.. match
    else if (vk >= 0x70 && vk <= 0x87)
        key = Qt::Key_F1 + (vk - 0x70);
    else {
        switch (vk) {
        case 0x08: key = Qt::Key_Backspace; break;
        case 0x09: key = Qt::Key_Tab; break;
        case 0x0D: key = Qt::Key_Return; break;
        case 0x1B: key = Qt::Key_Escape; break;
        case 0x20: key = Qt::Key_Space; break;
        case 0x21: key = Qt::Key_PageUp; break;
        case 0x22: key = Qt::Key_PageDown; break;
        case 0x23: key = Qt::Key_End; break;
        case 0x24: key = Qt::Key_Home; break;
        case 0x25: key = Qt::Key_Left; break;
        case 0x26: key = Qt::Key_Up; break;
        case 0x27: key = Qt::Key_Right; break;
        case 0x28: key = Qt::Key_Down; break;
        case 0x2D: key = Qt::Key_Insert; break;
        case 0x2E: key = Qt::Key_Delete; break;
        default: return {};
        }
    }
    int modifiers = 0;
    if (code & kShortcutShift) modifiers |= Qt::SHIFT;
    if (code & kShortcutCtrl) modifiers |= Qt::CTRL;
    if (code & kShortcutAlt) modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

}  // namespace varnel::gui
