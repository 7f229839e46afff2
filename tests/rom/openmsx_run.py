"""Running a cartridge image headless in openMSX and taking snapshots of it.

Shared by the ROM tests, the demo screenshots and the runtime benchmark.
Every run gets a private openMSX user directory of its own (never the
user's ~/.openMSX), holding the ColecoVision machine files adapted to our
stand-in BIOS.
"""

import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROBE_TCL = os.path.join(HERE, 'probe.tcl')
BIOS_SOURCE = os.path.join(HERE, 'coleco_bios.asm')
SYSTEM_MACHINES = '/usr/share/openmsx/machines'


class Machine:
    def __init__(self, name, flag, config, hz, megarom, cart_slot):
        self.name = name            # our short name, used in the case files
        self.flag = flag            # brelvik's target option
        self.config = config        # openMSX machine
        self.hz = hz
        self.megarom = megarom      # -romtype for banked images, None: cannot run them
        self.cart_slot = cart_slot  # slot the cartridge sits in (MSX), else None

    @property
    def coleco(self):
        return self.name in ('coleco', 'sgm')

    @property
    def msx(self):
        return self.name in ('msx', 'msxjp')


MACHINES = {m.name: m for m in (
    Machine('coleco', None, 'Brelvik_ColecoVision', 60, 'ColecoMegaCart', None),
    Machine('sgm', '--sgm', 'Brelvik_ColecoVision_SGM', 60, 'ColecoMegaCart', None),
    Machine('sg1000', '--sg1000', 'Sega_SG-1000', 60, None, None),
    Machine('msx', '--msx', 'C-BIOS_MSX1', 50, 'ASCII16', 1),
    Machine('msxjp', '--msx', 'C-BIOS_MSX1_JP', 60, 'ASCII16', 1),
)}
ALL_MACHINES = list(MACHINES)

BANKED_SIZE = 128 * 1024


def build_bios(zorvex, out_path):
    """Assembles the stand-in ColecoVision BIOS; returns an error text or None."""
    r = subprocess.run([zorvex, BIOS_SOURCE, '-o', out_path],
                       capture_output=True, text=True)
    if r.returncode != 0 or not os.path.exists(out_path):
        return 'stand-in BIOS did not assemble:\n' + r.stdout + r.stderr
    if os.path.getsize(out_path) != 8192:
        return 'stand-in BIOS is %d bytes, not 8192' % os.path.getsize(out_path)
    return None


def make_user_dir(bios_path, parent=None):
    """A fresh openMSX home with our ColecoVision machines; returns its path."""
    home = tempfile.mkdtemp(prefix='brelvik-openmsx-', dir=parent)
    machines = os.path.join(home, 'share', 'machines')
    os.makedirs(machines)
    shutil.copyfile(bios_path, os.path.join(machines, 'COLECO.ROM'))
    for name in ('ColecoVision', 'ColecoVision_SGM'):
        with open(os.path.join(SYSTEM_MACHINES, name + '.xml')) as f:
            text = f.read()
        # The stand-in is not the original BIOS: drop its checksum so that
        # openMSX takes our file without looking for the real one.
        lines = [l for l in text.splitlines(True) if '<sha1>' not in l]
        with open(os.path.join(machines, 'Brelvik_' + name + '.xml'), 'w') as f:
            f.write(''.join(lines))
    return home


def start_address(machine, image):
    """Where the cartridge's own code begins, to start the clock there."""
    if machine.msx:
        return image[2] | image[3] << 8
    if machine.coleco:
        base = len(image) - 16384 if len(image) >= BANKED_SIZE else 0
        return image[base + 10] | image[base + 11] << 8
    return 0


def tcl_quote(text):
    return '{' + text + '}'


def run(machine, rom_path, tcl_body, bios_path, work_dir, timeout=60, start_pc=None):
    """Runs openMSX on the image with a Tcl script that has the probe
    procedures loaded and the variables ::probe_dir, ::start_pc and
    ::start_cond set, then runs tcl_body. The clock starts at start_pc, by
    default the cartridge's start address. Returns (exit status, log text)."""
    with open(rom_path, 'rb') as f:
        image = f.read()
    home = make_user_dir(bios_path, work_dir)
    script = os.path.join(work_dir, 'run.tcl')
    cond = ''
    if machine.cart_slot is not None:
        cond = '[pc_in_slot %d]' % machine.cart_slot
    with open(script, 'w') as f:
        f.write('set ::probe_dir %s\n' % tcl_quote(work_dir))
        cart_pc = start_address(machine, image)
        f.write('set ::cart_pc %d\n' % cart_pc)
        f.write('set ::start_pc %d\n' % (cart_pc if start_pc is None else start_pc))
        f.write('set ::start_cond %s\n' % tcl_quote(cond))
        f.write('source %s\n' % tcl_quote(PROBE_TCL))
        f.write('if {[catch {\n%s\n} err]} { probe_fail "Tcl: $err" }\n' % tcl_body)
    args = ['openmsx', '-machine', machine.config, '-cart', rom_path]
    if len(image) >= BANKED_SIZE and machine.megarom:
        args += ['-romtype', machine.megarom]
    args += ['-command', 'set throttle off', '-script', script]
    env = dict(os.environ)
    env.update({'OPENMSX_HOME': home, 'OPENMSX_USER_DATA': os.path.join(home, 'share'),
                'SDL_VIDEODRIVER': 'dummy', 'SDL_AUDIODRIVER': 'dummy'})
    try:
        r = subprocess.run(args, env=env, capture_output=True, text=True,
                           timeout=timeout, stdin=subprocess.DEVNULL)
        status, log = r.returncode, r.stdout + r.stderr
    except subprocess.TimeoutExpired as e:
        status = -1
        log = 'openMSX did not finish within %d s\n' % timeout
        log += (e.stdout or b'').decode('latin-1') + (e.stderr or b'').decode('latin-1')
    shutil.rmtree(home, ignore_errors=True)
    return status, log


def read_sections(path):
    """Reads a snapshot file: sections 'name length\\n' followed by the bytes."""
    sections = {}
    with open(path, 'rb') as f:
        data = f.read()
    pos = 0
    while pos < len(data):
        end = data.index(b'\n', pos)
        name, length = data[pos:end].decode('latin-1').rsplit(' ', 1)
        length = int(length)
        sections[name] = data[end + 1:end + 1 + length]
        pos = end + 1 + length
    return sections
