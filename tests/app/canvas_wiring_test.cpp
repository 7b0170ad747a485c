// Every handler the main window declares is reached from the event of the
// control it is named after, so it runs when the real program's control
// raises that event, not only when a test calls it.
#include "support/canvas_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace {

// The handlers frm_canvas.h declares: <control>_<event>.
QStringList declaredHandlers()
{
    QFile header(QStringLiteral(BRINDLEWICK_SOURCE_DIR "/src/app/frm_canvas.h"));
    if (!header.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression declaration(
        QStringLiteral(R"(\bvoid (\w+_(?:Click|DblClick|Change|Scroll|MouseDown|MouseMove|MouseUp|KeyDown|KeyUp|)"
                       R"(KeyPress|GotFocus|LostFocus|OLEDragDrop|Timer|Resize|Unload|Load))\()"));
    QStringList names;
    const QString text = QString::fromUtf8(header.readAll());
    for (const QRegularExpressionMatch& m : declaration.globalMatch(text))
        names << m.captured(1);
    return names;
}

// Every control of the window by name (a control array's members share one).
void collect(const platform::Container& box, std::multimap<QString, const platform::Control*>& out)
{
    for (const platform::Control* k : box.children()) {
        out.emplace(k->Name(), k);
        if (const auto* inner = dynamic_cast<const platform::Container*>(k))
            collect(*inner, out);
    }
}

} // namespace

TEST_F(CanvasTest, EveryDeclaredHandlerIsBoundToTheEventOfTheControlNamedInIt)
{
    FrmCanvas& c = f();
    const QStringList handlers = declaredHandlers();
    ASSERT_GT(handlers.size(), 200) << "the header was read";

    std::multimap<QString, const FrmCanvas::Wire*> rows;
    for (const FrmCanvas::Wire& w : FrmCanvas::handlerWiring())
        rows.emplace(QString::fromLatin1(w.handler), &w);
    std::multimap<QString, const platform::Control*> controls;
    collect(c, controls);

    for (const QString& handler : handlers) {
        SCOPED_TRACE(handler.toStdString());
        const QString source = handler.section(QLatin1Char('_'), 0, 0);
        const QString event = handler.section(QLatin1Char('_'), 1);
        const auto [first, last] = rows.equal_range(handler);
        if (first != last) {
            for (auto it = first; it != last; ++it) {
                EXPECT_TRUE(it->second->bound(c));
                EXPECT_EQ(it->second->source(c), source == QLatin1String("Form") ? c.Name() : source)
                    << "the row reaches the control named in its handler";
            }
        } else if (handler == QLatin1String("Form_Load")) {
            // The window runs it itself when it loads.
        } else if (handler == QLatin1String("Form_MouseMove")) {
            EXPECT_TRUE(static_cast<bool>(c.MouseMove));
        } else if (event == QLatin1String("MouseMove") && controls.count(source) != 0) {
            // The hovers of the panel's hint rows, bound by their own table.
            const auto [from, to] = controls.equal_range(source);
            for (auto it = from; it != to; ++it)
                EXPECT_TRUE(static_cast<bool>(it->second->MouseMove));
        } else {
            ADD_FAILURE() << "declared, but no event reaches it";
        }
    }
}
