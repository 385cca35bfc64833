"""Small builder for Duskfold timeline files.

A timeline is a list of events; an event starts at a time, has a condition ("Yes",
"World0", "World1") and holds entries; an entry runs at its own time (same clock)
and holds commands. Write() emits the XML subset the level script reads: first line
skipped, containers end their line right after the opening tag, values sit on the
same line as their tags, numeric names carry a leading underscore.
"""


def _num(value):
    text = ('%.3f' % value).rstrip('0').rstrip('.')
    return '0' if text == '-0' else text


class Spawn:
    """One "Spawn" element. Each kind may appear once in it (the level script only
    handles the first element of a kind), so a wave of three fighters is three Spawns."""

    def __init__(self, kind, **settings):
        self.kinds = [(kind, settings)]

    def also(self, kind, **settings):
        if any(k == kind for k, _ in self.kinds):
            raise ValueError('kind %s twice in one Spawn' % kind)
        self.kinds.append((kind, settings))
        return self

    def lines(self):
        out = ['<Spawn>']
        for kind, settings in self.kinds:
            out.append('<%s>' % kind)
            for key in ('PX', 'PY', 'Angle', 'Script', 'Sprite', 'Time', 'StartLevel', 'EscapeTime'):
                if key in settings:
                    value = settings[key]
                    text = _num(value) if isinstance(value, (int, float)) else str(value)
                    if text == '' or '<' in text or text != text.strip():
                        raise ValueError('bad value %r for %s' % (value, key))
                    out.append('<%s>%s</%s>' % (key, text, key))
            unknown = set(settings) - {'PX', 'PY', 'Angle', 'Script', 'Sprite', 'Time', 'StartLevel', 'EscapeTime'}
            if unknown:
                raise ValueError('unknown settings %s' % sorted(unknown))
            out.append('</%s>' % kind)
        out.append('</Spawn>')
        return out


class Command:
    def __init__(self, name, value=None, child=None):
        self.name, self.value, self.child = name, value, child

    def lines(self):
        if self.child is not None:
            return ['<%s>' % self.name, '<%s>%s</%s>' % (self.child[0], self.child[1], self.child[0]),
                    '</%s>' % self.name]
        if self.value is None:
            return ['<%s>' % self.name, '</%s>' % self.name]
        return ['<%s>%s</%s>' % (self.name, self.value, self.name)]


def ChangeLevel(level):
    assert level in ('Empty', 'StartScreen', 'WinScreen')
    return Command('ChangeLevel', child=('Level', level))


def Victory():
    return Command('Victory')


def Loop(time):
    return Command('Loop', _num(time))


def PlaySound(sound):
    return Command('PlaySound', sound)


class Event:
    def __init__(self, start, condition):
        assert condition in ('Yes', 'World0', 'World1')
        self.start, self.condition, self.entries = start, condition, []

    def at(self, time, *commands):
        if time < self.start:
            raise ValueError('entry at %s before its event at %s' % (time, self.start))
        self.entries.append((time, list(commands)))
        return self


class Timeline:
    def __init__(self, name='Level'):
        self.name, self.events = name, []

    def event(self, start, condition='Yes'):
        ev = Event(start, condition)
        self.events.append(ev)
        return ev

    def text(self):
        out = ['<?xml version="1.0" encoding="utf-8"?>', '<%s>' % self.name]
        for ev in sorted(self.events, key=lambda e: e.start):
            if not ev.entries:
                continue
            out.append('<_%s>' % _num(ev.start))
            out.append('<Count>0</Count>')
            out.append('<Condition>%s</Condition>' % ev.condition)
            for time, commands in sorted(ev.entries, key=lambda e: e[0]):
                out.append('<_%s>' % _num(time))
                out.append('<Done>No</Done>')
                for c in commands:
                    out.extend(c.lines())
                out.append('</_%s>' % _num(time))
            out.append('</_%s>' % _num(ev.start))
        out.append('</%s>' % self.name)
        return '\n'.join(out) + '\n'

    def length(self):
        return max(t for ev in self.events for t, _ in ev.entries)
