#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace varnel::gui {

// The tab row of the palettes. It is the one place that accepts colours dragged from a list.
class TPaletteTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TPaletteTabBar(QWidget* parent = nullptr);

signals:
    // Palette items were dropped; the index of the tab under the drop point, -1 for none.
    void ItemsDropped(int tabIndex);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The palettes' tab control `PageControl1`.
class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);
    TPaletteTabBar* PaletteTabBar() const { return FTabBar; }

private:
    TPaletteTabBar* FTabBar;
};

}  // namespace varnel::gui
