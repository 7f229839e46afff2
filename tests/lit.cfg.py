# Shared lit configuration for every golden-test area below tests/.
import os
import lit.formats

config.name = 'brelvik'
config.test_format = lit.formats.ShTest(execute_external=False)
config.suffixes = ['.bas', '.asm', '.test', '.txt', '.z80']
config.excludes = ['Inputs', 'fixtures', 'lit.cfg.py', 'lit.local.cfg']

bin_dir = lit_config.params.get('bin_dir')
tools_dir = lit_config.params.get('llvm_tools_dir', '/usr/lib/llvm-14/bin')
source_root = lit_config.params.get('source_root',
                                    os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
if not bin_dir:
    bin_dir = os.path.join(source_root, 'build', 'bin')

config.test_source_root = os.path.dirname(__file__)
exec_root = lit_config.params.get('exec_root')
if exec_root:
    config.test_exec_root = exec_root
config.environment['PATH'] = os.pathsep.join([bin_dir, tools_dir, config.environment.get('PATH', os.environ.get('PATH', ''))])
# Before %brelvik, which is a prefix of it.
config.substitutions.append(('%brelvik-build', os.path.join(bin_dir, 'brelvik-build')))
config.substitutions.append(('%zorvex', os.path.join(bin_dir, 'zorvex')))
config.substitutions.append(('%brelvik', os.path.join(bin_dir, 'brelvik')))
config.substitutions.append(('%mosalo', os.path.join(bin_dir, 'mosalo')))
config.substitutions.append(('%root', source_root))
config.substitutions.append(('%runtime', os.path.join(source_root, 'runtime')))
# Stand-in runtime files of the compiler tests; the compiler reads them from its current directory.
config.substitutions.append(('%stub', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'fixtures', 'stub_runtime')))
# Stack limit for the tests that prove recursion bounded: 1 MB, or the usual
# 8 MB for AddressSanitizer builds, whose frames are several times larger.
sanitize = lit_config.params.get('sanitize', 'OFF').upper() in ('ON', '1', 'TRUE', 'YES')
config.substitutions.append(('%stack_kb', '8192' if sanitize else '1024'))
