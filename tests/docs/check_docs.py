#!/usr/bin/env python3
"""Checks of the manual against the programs' sources.

messages: every diagnostic text found in a program's sources must appear in
          that program's manual. A text is a string literal passed to one of
          the reporting calls, or any literal that reads like a sentence
          (two words); generated assembly (starting with a tab) is not a
          message.
links:    every relative link and image in the given Markdown files must name
          an existing file, and a link to #anchor an existing heading; a
          code span in a table row must not hold a bare |.
compile:  compiles every BASIC code block of a manual (except those marked
          "<!-- fragment -->") and fails on any compiler error. A block that
          uses labels of the surrounding program names them in a line
          "<!-- labels: NAME ... -->" before it; they are defined after it.
options:  every option that a program's source knows (found by a pattern with
          one group) is described in its man page.
extract:  writes every code block that follows a line "<!-- file: NAME -->"
          to NAME in the current directory, so the programs shown in the
          manual can be compiled.
"""
import argparse
import os
import re
import sys

REPORTING_CALLS = ('emit_error', 'emit_warning', 'message', 'fail', 'lex_check',
                   'lex_expect', 'lex_expect_name')

# Literals that read like sentences but are not diagnostics.
NOT_MESSAGES = {
}


def c_literals(text):
    """(string value, offset) of every string literal outside comments, with
    adjacent literals joined."""
    found = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i)
            i = n if j < 0 else j + 2
        elif text[i] == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == '\\' else 1
            i = j + 1
        elif text[i] == '"':
            j = i + 1
            raw = []
            while j < n and text[j] != '"':
                step = 2 if text[j] == '\\' else 1
                raw.append(text[j:j + step])
                j += step
            value = unescape(''.join(raw))
            if found and not text[found[-1][2]:i].strip():
                found[-1] = (found[-1][0] + value, found[-1][1], j + 1)
            else:
                found.append((value, i, j + 1))
            i = j + 1
        else:
            i += 1
    return found


def unescape(raw):
    table = {'n': '\n', 't': '\t', '"': '"', "'": "'", '\\': '\\', 'r': '\r', '0': '\0'}
    return re.sub(r'\\(.)', lambda m: table.get(m.group(1), m.group(1)), raw)


def call_spans(text):
    """Character ranges of the argument lists of reporting calls and of
    fprintf/fputs calls that write to stderr."""
    spans = []
    for m in re.finditer(r'\b(\w+)\s*\(', text):
        name = m.group(1)
        start = m.end()
        depth, j = 1, start
        while j < len(text) and depth:
            if text[j] == '(':
                depth += 1
            elif text[j] == ')':
                depth -= 1
            elif text[j] == '"':
                j += 1
                while j < len(text) and text[j] != '"':
                    j += 2 if text[j] == '\\' else 1
            j += 1
        args = text[start:j]
        if name in REPORTING_CALLS or (name in ('fprintf', 'fputs', 'printf') and
                                        ('stderr' in args or name == 'printf')):
            spans.append((start, j))
    return spans


def sentence_like(value):
    return re.search(r"[A-Za-z]{2,}[A-Za-z'.,:]* +['\"(]?[A-Za-z%]", value) is not None


def messages_of(paths):
    result = []
    for path in paths:
        text = open(path, encoding='utf-8').read()
        spans = call_spans(text)
        for value, pos, _ in c_literals(text):
            if value.startswith('\t') or value in NOT_MESSAGES:
                continue
            in_call = any(a <= pos < b for a, b in spans)
            if (in_call or sentence_like(value)) and re.search('[A-Za-z]{2}', value):
                line = text.count('\n', 0, pos) + 1
                result.append((value, '%s:%d' % (os.path.relpath(path), line)))
    return result


def pieces(message):
    """The fixed parts of a message: split at line ends and printf fields."""
    out = []
    for line in message.split('\n'):
        for part in re.split(r'%[-+ #0-9.]*[a-zA-Z%]', line):
            part = ' '.join(part.split())
            if re.search('[A-Za-z]{2}', part):
                out.append(part)
    return out


def check_messages(args):
    manual = ' '.join(open(args.manual, encoding='utf-8').read().split())
    sources = []
    for s in args.sources:
        if os.path.isdir(s):
            sources += sorted(os.path.join(s, f) for f in os.listdir(s)
                              if f.endswith(('.cpp', '.h')) and f not in args.exclude)
        else:
            sources.append(s)
    found = messages_of(sources)
    missing = []
    for value, where in found:
        for part in pieces(value):
            if part not in manual:
                missing.append('%s: undocumented: %s' % (where, part))
    distinct = len({v for v, _ in found})
    print('%s: %d messages in %d source files' % (args.manual, distinct, len(sources)))
    if distinct < args.at_least:
        print('only %d messages found, fewer than %d: the extraction is broken' % (distinct, args.at_least))
        return 1
    for m in sorted(set(missing)):
        print(m)
    return 1 if missing else 0


def anchors(path):
    """The heading anchors of a Markdown file, as GitHub forms them."""
    text = re.sub(r'```.*?```', '', open(path, encoding='utf-8').read(), flags=re.S)
    result = set()
    for heading in re.findall(r'^#+ +(.+?) *$', text, flags=re.M):
        slug = re.sub(r'[^\w\- ]', '', heading.lower()).replace(' ', '-')
        result.add(slug)
    return result


def check_links(args):
    bad = 0
    for md in args.files:
        text = open(md, encoding='utf-8').read()
        text = re.sub(r'```.*?```', '', text, flags=re.S)
        for target in re.findall(r'\]\(([^)\s]+)\)', text):
            if re.match(r'[a-z]+:', target):
                continue
            file_part, _, anchor = target.partition('#')
            path = os.path.join(os.path.dirname(md), file_part) if file_part else md
            if not os.path.exists(path):
                print('%s: broken link %s' % (md, target))
                bad += 1
            elif anchor and path.endswith('.md') and anchor not in anchors(path):
                print('%s: no heading for %s' % (md, target))
                bad += 1
        # A bare | inside a code span of a table row splits the cell.
        inside = False
        for number, row in enumerate(open(md, encoding='utf-8'), 1):
            if row.startswith('```'):
                inside = not inside
            if inside or not row.startswith('|'):
                continue
            for span in re.findall(r'`[^`]*`', row):
                if re.search(r'(?<!\\)\|', span):
                    print('%s:%d: unescaped | in table cell %s' % (md, number, span))
                    bad += 1
    print('%d files, %d broken links' % (len(args.files), bad))
    return 1 if bad else 0


def extract(args):
    text = open(args.manual, encoding='utf-8').read()
    blocks = re.findall(r'<!-- file: (\S+) -->\n```\w*\n(.*?)```', text, flags=re.S)
    for name, body in blocks:
        with open(os.path.basename(name), 'w', encoding='utf-8') as f:
            f.write(body)
        print(name)
    wanted = set(args.expect) - {n for n, _ in blocks}
    for name in sorted(wanted):
        print('%s: no block for %s' % (args.manual, name))
    return 1 if wanted else 0


def compile_blocks(args):
    import subprocess
    text = open(args.manual, encoding='utf-8').read()
    bad = count = 0
    for m in re.finditer(r'(<!-- fragment -->\n)?(?:<!-- labels: ([^>]*) -->\n)?```basic\n(.*?)```', text, flags=re.S):
        if m.group(1):
            continue
        count += 1
        line = text.count('\n', 0, m.start(3)) + 1
        with open('block.bas', 'w', encoding='utf-8') as f:
            f.write(m.group(3))
            for label in (m.group(2) or '').replace(',', ' ').split():
                f.write('%s:\n' % label)
        r = subprocess.run([args.brelvik, 'block.bas', 'block.asm'], capture_output=True, text=True)
        errors = [e for e in r.stderr.splitlines() if e.startswith('ERROR')]
        for e in errors:
            print('%s:%d: %s' % (args.manual, line, e))
        bad += 1 if errors else 0
    print('%s: %d BASIC blocks, %d with errors' % (args.manual, count, bad))
    return 1 if bad or count < args.at_least else 0


def check_options(args):
    page = open(args.manpage, encoding='utf-8').read().replace('\\-', '-')
    page = re.sub(r'\\f[BIRP]', '', page)
    found = set()
    for path in args.sources:
        found |= set(re.findall(args.pattern, open(path, encoding='utf-8').read()))
    options = sorted(args.prefix + o for o in found)
    missing = [o for o in options if not re.search(re.escape(o) + r'(?![a-z0-9])', page)]
    print('%s: %d options: %s' % (args.manpage, len(options), ' '.join(options)))
    for o in missing:
        print('%s: option %s not described' % (args.manpage, o))
    return 1 if missing or len(options) < args.at_least else 0


def main():
    ap = argparse.ArgumentParser()
    sub = ap.add_subparsers(dest='what', required=True)
    m = sub.add_parser('messages')
    m.add_argument('--manual', required=True)
    m.add_argument('--exclude', action='append', default=[])
    m.add_argument('--at-least', type=int, default=1)
    m.add_argument('sources', nargs='+')
    l = sub.add_parser('links')
    l.add_argument('files', nargs='+')
    e = sub.add_parser('extract')
    e.add_argument('manual')
    e.add_argument('expect', nargs='*')
    c = sub.add_parser('compile')
    c.add_argument('--brelvik', required=True)
    c.add_argument('--at-least', type=int, default=1)
    c.add_argument('manual')
    o = sub.add_parser('options')
    o.add_argument('--manpage', required=True)
    o.add_argument('--pattern', required=True)
    o.add_argument('--prefix', default='')
    o.add_argument('--at-least', type=int, default=1)
    o.add_argument('sources', nargs='+')
    args = ap.parse_args()
    return {'messages': check_messages, 'links': check_links, 'extract': extract,
            'compile': compile_blocks, 'options': check_options}[args.what](args)


if __name__ == '__main__':
    sys.exit(main())
