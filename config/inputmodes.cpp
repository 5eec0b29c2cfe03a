#include "config/inputmodes.h"

#include "catalogue/modelsetup_plan.h"

namespace InputModes {

namespace {

// The older fields of inputs 0 to 3, before "input<k>_mode".
const char *const kOlderFields[] = {"aIn0", "aIn1", "dIn0", "dIn1"};

QString fieldOf(int input)
{
    return QStringLiteral("input%1_mode").arg(input);
}

// The inputs while the rules run over them.
class Inputs
{
public:
    explicit Inputs(const QVector<Input> &inputs) : m_inputs(inputs), m_views(inputs.size())
    {
        for (int k = 0; k < inputs.size(); ++k) {
            m_views[k].current = inputs.at(k).current;
            m_views[k].enabled = inputs.at(k).enabled;
        }
    }

    int size() const { return m_inputs.size(); }
    bool present(int k) const { return k >= 0 && k < m_inputs.size() && m_inputs.at(k).present; }
    const QVector<Mode> &items(int k) const { return m_inputs.at(k).items; }

    Mode current(int k) const
    {
        const int index = m_views.at(k).current;
        return index >= 0 && index < items(k).size() ? items(k).at(index) : Mode();
    }

    Mode first(int k) const { return items(k).isEmpty() ? Mode() : items(k).first(); }

    // The value the input writes: its mode, or the mode read while the box
    // stays where the fill put it.
    QString value(int k) const
    {
        const Input &input = m_inputs.at(k);
        if (input.kept && m_views.at(k).current == input.current)
            return *input.kept;
        return current(k).modeValue;
    }

    InputView &view(int k) { return m_views[k]; }
    const QVector<InputView> &views() const { return m_views; }

    QVector<int> currents() const
    {
        QVector<int> out;
        for (const InputView &v : m_views)
            out << v.current;
        return out;
    }

    // The partner shows `value` and is locked there; false when it offers no such mode.
    bool lockPartner(int partner, const QString &value)
    {
        if (!present(partner))
            return false;
        bool matched = false;
        for (int j = 0; j < items(partner).size(); ++j) {
            if (items(partner).at(j).modeValue != value)
                continue;
            InputView &v = view(partner);
            v.current = j;
            v.listRows.insert(j, true);
            v.enabled = false;
            matched = true;
        }
        return matched;
    }

    // The line edits that apply to the mode the input shows.
    void enableFields(int k)
    {
        const Mode mode = current(k);
        InputView &v = view(k);
        v.fieldsSet = true;
        v.logLevels = mode.useLogLevels;
        v.fuelRange = mode.useFuelRange;
        v.bounce = mode.useBounce;
    }

private:
    QVector<Input> m_inputs;
    QVector<InputView> m_views;
};

// One run of the rules over the inputs as they stand; the group it gives.
Change onePass(Inputs &inputs, int inputsCount, const ReadValue &readValue)
{
    Change out;
    const auto write = [&](int k, const QString &value) {
        const QString field = fieldOf(k);
        out.keyValues << field << value;
        const bool edited = value != readValue(field);
        out.changed = out.changed || edited;
        inputs.view(k).mark = edited ? WidgetMark::Edited : WidgetMark::Normal;
    };
    // A position the pairing leaves without a value keeps the tracker's.
    const auto keepTrackers = [&](int k) {
        const QString read = readValue(fieldOf(k));
        write(k, read.isEmpty() ? inputs.current(k).modeValue : read);
    };

    const int count = qMin(inputsCount, inputs.size());
    for (int k = 0; k < count; ++k) {
        if (!inputs.present(k))
            continue;
        const Mode mode = inputs.current(k);
        if (!mode.pairsNext && !mode.pairedOnly)
            write(k, inputs.value(k));
        if (mode.pairsNext) {
            if (inputs.lockPartner(k + 1, mode.modeValue))
                write(k, inputs.value(k));
            else
                keepTrackers(k);
        }
        if (mode.pairedOnly) {
            const int owner = k - 1;
            if (inputs.present(owner)) {
                InputView &v = inputs.view(k);
                if (!inputs.current(owner).pairsNext) {
                    // The pairing was given up: the input is free again.
                    v.enabled = true;
                    v.listRows.insert(v.current, false);
                    v.current = 0;
                } else {
                    v.enabled = false;
                }
                write(k, inputs.first(k).modeValue);
            } else {
                keepTrackers(k);
            }
        }
        inputs.enableFields(k);
    }
    return out;
}

} // namespace

Mode fromData(const QVariant &data)
{
    Mode mode;
    if (!data.canConvert<IN_MODE>())
        return mode;
    const IN_MODE item = data.value<IN_MODE>();
    mode.modeValue = item.value;
    mode.pairsNext = item.flag1;
    mode.useLogLevels = item.flag2;
    mode.useFuelRange = item.flag3;
    mode.useBounce = item.flag4;
    mode.outNum = item.output;
    mode.pairedOnly = item.hidden;
    return mode;
}

Change change(const QVector<Input> &inputs, int inputsCount, const ReadValue &readValue)
{
    Inputs state(inputs);
    Change out;
    // Locking or freeing a partner changes what the rules see: they run
    // again until the inputs stay as they are, as many times as there are
    // inputs at most.
    for (int pass = 0; pass <= InputCount; ++pass) {
        const QVector<int> before = state.currents();
        out = onePass(state, inputsCount, readValue);
        if (state.currents() == before)
            break;
    }
    out.inputs = state.views();
    return out;
}

QString wantedMode(int input, const QJsonObject &group, const QVector<Mode> &items)
{
    if (input >= 0 && input < int(std::size(kOlderFields))) {
        const QString older = group.value(QLatin1String(kOlderFields[input])).toString();
        if (!older.isEmpty()) {
            const int code = older.toInt();
            const QString number = QString::number(code);
            for (const Mode &mode : items) {
                if (mode.modeValue == number)
                    return number;
            }
            return QString(QChar(code));
        }
    }
    return group.value(fieldOf(input)).toString();
}

Fill fill(const QVector<Input> &inputs, const QJsonObject &group)
{
    Inputs state(inputs);
    Fill out;
    for (int k = 0; k < state.size(); ++k) {
        if (!state.present(k))
            continue;
        const QString wanted = wantedMode(k, group, state.items(k));
        // A combo box that shows a partner mode is its owner's to set.
        if (!state.current(k).pairedOnly) {
            InputView &v = state.view(k);
            v.enabled = true;
            for (int j = 0; j < state.items(k).size(); ++j) {
                if (state.items(k).at(j).modeValue == wanted)
                    v.current = j;
            }
        }
        state.enableFields(k);
        const Mode mode = state.current(k);
        if (mode.outNum > 0) {
            out.statusHidden << k;
            out.outputsTaken << mode.outNum - 1;
        }
        if (mode.pairsNext) {
            state.lockPartner(k + 1, wanted);
            out.statusCleared << k + 1;
        }
    }
    out.inputs = state.views();
    return out;
}

} // namespace InputModes
