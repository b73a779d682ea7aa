#include "platform/qt/help_window.h"

#include "platform/application.h"
#include "platform/qt/help_page.h"
#include "platform/qt/native.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWindow>

namespace varlow {

namespace {

constexpr QSize PreferredSize{960, 660};
constexpr double LargestShareOfScreen = 0.9;
// Narrower, a page beside the contents shows too few words a line to be read.
constexpr int NarrowestBeside = 400;
constexpr int ListWidth = 270;
constexpr int RowPadding = 8;
constexpr int SectionRole = Qt::UserRole;

QTreeWidgetItem* MakeItem(const HelpFile& file, int section)
{
    auto* item = new QTreeWidgetItem({ToQt(file.Sections()[section].title)});
    item->setData(0, SectionRole, section);
    item->setSizeHint(0, {0, QFontMetrics(item->font(0)).height() + RowPadding});
    return item;
}

// A page ends with links to the sections directly below it.
QString PageText(const HelpFile& file, int position)
{
    const std::vector<HelpSection>& sections = file.Sections();
    const HelpSection& shown = sections[position];
    std::string links;
    for (auto below = sections.begin() + position + 1; below != sections.end() && below->level > shown.level; ++below) {
        if (below->level == shown.level + 1)
            links += "- [" + below->title + "](#" + below->anchor + ")\n";
    }
    const std::string linksHeading = links.empty() ? "" : "\n#### Read on\n";
    return ToQt("## " + shown.title + '\n' + shown.text + linksHeading + links);
}

// The rectangle moved into the area as far as it must, and cut down to the area only where it is larger.
QRect Within(QRect rect, const QRect& area)
{
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveTo(std::clamp(rect.left(), area.left(), area.left() + area.width() - rect.width()),
                std::clamp(rect.top(), area.top(), area.top() + area.height() - rect.height()));
    return rect;
}

QSize Thickness(const QMargins& frame)
{
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// The frame that the window manager has put round a window on the screen. QWidget::frameGeometry may still hold the
// frame of the native window that Qt destroyed when the window was closed, or, on X11, a frame that Qt read while the
// window manager was still building it, smaller than the window itself. The native window's own margins are known
// once it is on the screen, except when they are such a frame.
std::optional<QMargins> FrameOf(const QWidget& window)
{
    const QWindow* native = window.windowHandle();
    if (!window.isVisible() || !native || !native->isExposed())
        return std::nullopt;
    const QMargins frame = native->frameMargins();
    if (std::min({frame.left(), frame.top(), frame.right(), frame.bottom()}) < 0)
        return std::nullopt;
    return frame;
}

// Qt would place the frame by the one that it saw last, which need not be the one around the window. So the window
// itself is placed, and the window manager puts the frame round it.
void MoveFrameTo(QWidget& window, QPoint corner, const QMargins& frame)
{
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

} // namespace

HelpWindow::HelpWindow(HelpFile file)
    : File(std::move(file)),
      Query(new QLineEdit),
      Back(new QPushButton("&Back")),
      List(new QTreeWidget),
      Page(new QTextBrowser),
      Splitter(new QSplitter)
{
    setObjectName("VarlowHelp");
    LayOut();
    Connect();
    FillList();
}

void HelpWindow::LayOut()
{
    Query->setPlaceholderText("Search for a keyword");
    Query->setClearButtonEnabled(true);
    List->setHeaderHidden(true);
    Page->setOpenLinks(false);

    auto* finder = new QWidget;
    auto* finderLayout = new QGridLayout(finder);
    finderLayout->setContentsMargins({});
    finderLayout->addWidget(Query, 0, 0);
    finderLayout->addWidget(Back, 0, 1);
    finderLayout->addWidget(List, 1, 0, 1, 2);

    Splitter->setChildrenCollapsible(false);
    Splitter->addWidget(finder);
    Splitter->addWidget(Page);
    Splitter->setStretchFactor(1, 1);
    (new QGridLayout(this))->addWidget(Splitter);

    ResizeTo(PreferredSize.boundedTo(screen()->availableSize() * LargestShareOfScreen));
}

// In a narrow window the page keeps most of the width, and the contents are cut short.
void HelpWindow::ResizeTo(QSize size)
{
    resize(size);
    const int list = std::min(ListWidth, size.width() / 3);
    Splitter->setSizes({list, size.width() - list});
}

void HelpWindow::Connect()
{
    connect(Query, &QLineEdit::textChanged, this, [this] { FillList(); });
    connect(Query, &QLineEdit::returnPressed, this, [this] { Page->setFocus(); });
    connect(Back, &QPushButton::clicked, this, [this] { GoBack(); });
    new QShortcut(QKeySequence::Back, this, [this] { Back->click(); });
    connect(List, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* item) {
        if (item)
            GoTo(item->data(0, SectionRole).toInt());
    });
    connect(Page, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (const auto section = File.FindAnchor(link.fragment().toStdString()))
            GoTo(*section);
    });
}

void HelpWindow::OpenSection(int section)
{
    Query->clear();
    GoTo(section);
    Page->setFocus();
    BringToFront();
}

void HelpWindow::OpenSearch()
{
    Query->clear();
    if (History.empty())
        GoTo(0);
    Query->setFocus();
    BringToFront();
}

// The window manager frames the window anew each time that it opens. Until then the frame is taken to be like the main
// window's, which is the same kind of window.
QMargins HelpWindow::ExpectedFrame()
{
    const std::optional<QMargins> frame = MainWindow() ? FrameOf(WidgetOf(*MainWindow())) : std::nullopt;
    return frame.value_or(QMargins());
}

// Help that opens over a dialog hides what it explains, and the dialog's buttons. Where the screen is too narrow for
// both, it goes where it was, or at first as far to the side with more room as the screen allows.
void HelpWindow::PlaceFor(QWidget& owner)
{
    const QRect desktop = owner.screen()->availableGeometry();
    const QMargins expected = ExpectedFrame();
    const QMargins ownerFrame = FrameOf(owner).value_or(expected);
    const QRect covered = owner.geometry().marginsAdded(ownerFrame);
    const QSize frame = Thickness(expected);
    const QSize largest = desktop.size() - frame;
    const int roomLeft = covered.left() - desktop.left();
    const int roomRight = desktop.right() - covered.right();
    const int room = std::max(roomLeft, roomRight) - frame.width();
    const QSize narrowed(std::min(width(), std::max(room, NarrowestBeside)), height());
    const std::optional<SideBySide> places =
        BesideOf(FromQt(covered), FromQt(narrowed.boundedTo(largest) + frame), FromQt(desktop));
    Pending = Fitting{.workArea = desktop, .size = places ? narrowed : size()};
    if (places) {
        ResizeTo(narrowed.boundedTo(largest));
        MoveFrameTo(owner, ToQt(places->owner), ownerFrame);
        MoveFrameTo(*this, ToQt(places->window), expected);
        return;
    }
    // Resizing sets the width of the contents afresh, which the user may have changed.
    if (const QSize fitting = size().boundedTo(largest); fitting != size())
        ResizeTo(fitting);
    QRect place = geometry().marginsAdded(expected);
    // The window manager would place it without regard to the owner.
    if (!testAttribute(Qt::WA_Moved))
        place.moveTo(roomRight >= roomLeft ? covered.left() + covered.width() : covered.left() - place.width(),
                     covered.top());
    MoveFrameTo(*this, Within(place, desktop).topLeft(), expected);
}

// Once the frame is known, the window takes the size that it wants as far as the work area has room for it and its
// frame, and moves into the work area as far as it must.
void HelpWindow::KeepWithinWorkArea()
{
    const std::optional<QMargins> frame = Pending ? FrameOf(*this) : std::nullopt;
    if (!frame)
        return;
    const auto [workArea, wanted] = *std::exchange(Pending, std::nullopt);
    const QSize fitting = wanted.boundedTo(workArea.size() - Thickness(*frame));
    if (fitting != size())
        ResizeTo(fitting);
    MoveFrameTo(*this, Within(geometry().marginsAdded(*frame), workArea).topLeft(), *frame);
}

void HelpWindow::BringToFront()
{
    if (!isVisible())
        if (QWidget* owner = ActiveOwner(); owner && owner->isVisible() && owner != this)
            PlaceFor(*owner);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Each time that the window opens, it has a new native window.
    windowHandle()->installEventFilter(this);
    raise();
    activateWindow();
    KeepWithinWorkArea();
}

// The window manager has framed the window before it shows it. Some report the frame only as they move the window.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle())
        KeepWithinWorkArea();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    KeepWithinWorkArea();
}

void HelpWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    Pending.reset();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->matches(QKeySequence::Find)) {
        Query->setFocus();
        Query->selectAll();
    } else if (Query->hasFocus() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const QTreeWidgetItem* current = List->currentItem();
        if (auto* next = event->key() == Qt::Key_Up ? List->itemAbove(current) : List->itemBelow(current))
            List->setCurrentItem(next);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void HelpWindow::FillList()
{
    const QString query = Query->text().trimmed();
    {
        const QSignalBlocker quiet(List);
        List->clear();
    }
    List->setRootIsDecorated(query.isEmpty());
    if (query.isEmpty())
        ListContents();
    else
        ListMatches(query);
}

void HelpWindow::ListContents()
{
    QTreeWidgetItem* chapter = nullptr;
    for (int section = 0; section < std::ssize(File.Sections()); ++section) {
        QTreeWidgetItem* item = MakeItem(File, section);
        if (chapter && File.Sections()[section].level > HelpSection::ChapterLevel) {
            chapter->addChild(item);
        } else {
            List->addTopLevelItem(item);
            chapter = item;
        }
    }
    MarkShownSection();
}

void HelpWindow::ListMatches(const QString& query)
{
    for (const int section : File.Search(query.toStdString()))
        List->addTopLevelItem(MakeItem(File, section));

    if (List->topLevelItemCount() > 0)
        List->setCurrentItem(List->topLevelItem(0));
    else
        (new QTreeWidgetItem(List, {"Nothing found"}))->setFlags(Qt::NoItemFlags);
}

void HelpWindow::MarkShownSection()
{
    if (History.empty())
        return;
    const QSignalBlocker quiet(List);
    List->setCurrentItem(nullptr);
    for (QTreeWidgetItemIterator item(List, QTreeWidgetItemIterator::Enabled); *item; ++item) {
        if ((*item)->data(0, SectionRole) == History.back().section) {
            List->setCurrentItem(*item);
            List->scrollToItem(*item);
        }
    }
}

void HelpWindow::GoTo(int section)
{
    if (!History.empty()) {
        if (History.back().section == section)
            return;
        History.back().scrolledTo = Page->verticalScrollBar()->value();
    }
    History.push_back({.section = section});
    ShowLastVisit();
}

void HelpWindow::GoBack()
{
    History.pop_back();
    Page->setFocus();
    ShowLastVisit();
}

void HelpWindow::ShowLastVisit()
{
    const auto [section, scrolledTo] = History.back();
    setWindowTitle(ToQt(File.Sections()[section].title) + " - Varlow Help");
    TypesetHelpPage(*Page->document(), PageText(File, section), palette());
    Page->moveCursor(QTextCursor::Start);
    Page->verticalScrollBar()->setValue(scrolledTo);
    Back->setEnabled(History.size() > 1);
    MarkShownSection();
}

} // namespace varlow
