# nesting.py KIND N: a program of one statement nesting N levels of KIND.
#   paren, index, wide_index, peek: N expressions inside each other
#   continuation: N DEF FN texts, each continuing with the next use
#   chain8, chain16: a flat chain of N operands of one DEF FN expansion
#   if: N one-line IFs inside each other, through DEF FN statements
#   unclosed: the DEF FN use left open that swallows the rest of its line
import sys

kind, n = sys.argv[1], int(sys.argv[2])
print('\tDIM T(10), #T(10)')
if kind in ('paren', 'index', 'wide_index', 'peek'):
    opening = {'paren': '(', 'index': 'T(', 'wide_index': '#T(', 'peek': 'PEEK('}[kind]
    print('\t#A = ' + opening * n + '#B' + ')' * n)
elif kind == 'continuation':
    for i in range(1, n):
        print('\tDEF FN A%d = #X + A%d' % (i, i + 1))
    print('\tDEF FN A%d = 1' % n)
    print('\t#Y = A1')
elif kind in ('chain8', 'chain16'):
    operand = 'X' if kind == 'chain8' else '#X'
    copies, rest = divmod(n, 100)
    print('\tDEF FN D(P) = ' + ' + '.join(['P'] * copies))
    print('\t#A = D(' + ' + '.join([operand] * 100) + ')' + ' + %s' % operand * rest)
elif kind == 'if':
    print('\tDEF FN I = IF X THEN')
    print('\tDEF FN J = ' + 'I ' * 10)
    print('\t' + 'J ' * (n // 10) + 'I ' * (n % 10) + 'Y = 1')
elif kind == 'unclosed':
    print('\tDEF FN DOUBLE(X) = X + X')
    print('\tp = DOUBLE(DOUBLE(PEEK')
print('\tZ = 1')
