# Probe procedures loaded into openMSX by openmsx_run.py.
# The clock of a test starts when the CPU first reaches the cartridge's own
# start address (::start_pc, under ::start_cond); all times are emulated
# seconds from there. Results go to files in ::probe_dir, since Tcl output
# to stdout is not shown.

set ::probe_fast 0
set ::probe_fast_pcs {}
set ::probe_t0 -1

proc probe_count_fast {} {
	incr ::probe_fast
	if {[llength $::probe_fast_pcs] < 8} {
		lappend ::probe_fast_pcs [format "PC=%04X line=%d" [reg PC] [machine_info VDP_msx_y_pos]]
	}
}
set VDP.too_fast_vram_access_callback probe_count_fast

# The chip itself needs 29 cycles between VRAM accesses during the active
# display; openMSX only drops accesses closer than about 23, so this counts
# data-port accesses (with no control-port access between them) that come
# sooner than 29 cycles while the display is on and the beam is on a
# visible line.
# openMSX gives every machine one wait state per opcode fetch; the SG-1000
# has none, so there (no_wait 1) the fetches between two accesses are
# counted and taken off the gap.
set ::probe_gaps 0
set ::probe_gap_pcs {}
set ::probe_last_data -1
set ::probe_fetches 0
set ::probe_fetches_last 0
proc probe_watch_gaps {data_port ctrl_port {no_wait 0}} {
	foreach kind {read_io write_io} {
		debug set_watchpoint $kind $data_port {} probe_data_access
		debug set_watchpoint $kind $ctrl_port {} {set ::probe_last_data -1}
	}
	if {$no_wait} {
		debug set_condition {1} probe_count_fetches
	}
}
proc probe_count_fetches {} {
	set op [peek [reg PC]]
	incr ::probe_fetches
	if {$op == 0xCB || $op == 0xED || $op == 0xDD || $op == 0xFD} { incr ::probe_fetches }
}
proc probe_data_access {} {
	set now [machine_info time]
	set last $::probe_last_data
	set ::probe_last_data $now
	set fetches [expr {$::probe_fetches - $::probe_fetches_last}]
	set ::probe_fetches_last $::probe_fetches
	if {$last < 0} return
	set gap [expr {round(($now - $last) * 3579545) - $fetches}]
	if {$gap >= 29 || !([debug read {VDP regs} 1] & 0x40)} return
	set y [machine_info VDP_msx_y_pos]
	if {$y < 0 || $y > 191} return
	incr ::probe_gaps
	if {[llength $::probe_gap_pcs] < 8} {
		lappend ::probe_gap_pcs [format "PC=%04X gap=%d line=%d" [reg PC] $gap $y]
	}
}

proc probe_fail {message} {
	set f [open [file join $::probe_dir failure.txt] w]
	puts $f $message
	close $f
	exit 3
}

proc probe_write_section {f name data} {
	puts -nonewline $f "$name [string length $data]\n"
	puts -nonewline $f $data
}

proc probe_has {debuggable} {
	expr {[lsearch -exact [debug list] $debuggable] >= 0}
}

proc probe_now {} {
	expr {[machine_info time] - $::probe_t0}
}

# One snapshot file: memory as the CPU sees it, VRAM, VDP and sound-chip
# registers, CPU registers, and the too-fast VRAM access count so far.
proc probe_snapshot {name} {
	set f [open [file join $::probe_dir $name] w]
	fconfigure $f -translation binary
	probe_write_section $f memory [debug read_block memory 0 0x10000]
	probe_write_section $f vram [debug read_block {physical VRAM} 0 0x4000]
	probe_write_section $f vdpregs [debug read_block {VDP regs} 0 8]
	probe_write_section $f vdpstatus [debug read_block {VDP status regs} 0 1]
	probe_write_section $f cpu [debug read_block {CPU regs} 0 28]
	foreach {section debuggable size} {
		psg {PSG regs} 16
		psg {Super Game Module PSG regs} 16
		sn {SN76489 regs} 11
	} {
		if {[probe_has $debuggable]} {
			probe_write_section $f $section [debug read_block $debuggable 0 $size]
		}
	}
	probe_write_section $f fast $::probe_fast
	probe_write_section $f fast_pcs [join $::probe_fast_pcs ", "]
	probe_write_section $f gaps $::probe_gaps
	probe_write_section $f gap_pcs [join $::probe_gap_pcs ", "]
	probe_write_section $f time [probe_now]
	probe_write_section $f frames [machine_info VDP_frame_count]
	close $f
}

# Runs script once the cartridge starts; fails the run if it never does.
proc probe_on_start {limit script} {
	set ::probe_start_script $script
	# What the BIOS does before the cartridge starts is not counted.
	if {$::cart_pc != 0} {
		set ::probe_cart_bp [debug set_bp $::cart_pc $::start_cond probe_cart_started]
	}
	set ::probe_never [after time $limit {probe_fail "the cartridge never reached its start address"}]
	if {$::start_pc == 0} {
		# A machine that starts in the cartridge: the clock starts now.
		set ::probe_start_bp {}
		probe_started
	} else {
		set ::probe_start_bp [debug set_bp $::start_pc $::start_cond probe_started]
	}
}

proc probe_cart_started {} {
	if {[info exists ::probe_cart_seen]} return
	set ::probe_cart_seen 1
	set ::probe_fast 0
	set ::probe_fast_pcs {}
	set ::probe_gaps 0
	set ::probe_gap_pcs {}
}

proc probe_started {} {
	if {$::probe_t0 >= 0} return
	set ::probe_t0 [machine_info time]
	after cancel $::probe_never
	if {$::probe_start_bp ne {}} { debug remove_bp $::probe_start_bp }
	after time 0 $::probe_start_script
}

# Snapshots snap0, snap1, ... at the given times after the start, then
# runs finish.
proc probe_snapshots {times finish} {
	set i 0
	foreach t $times {
		after time $t [list probe_snapshot snap$i]
		incr i
	}
	after time [lindex $times end] $finish
}

# MSX keyboard keys (and what the ColecoVision keypad reads from them):
# held from t1 to t2 seconds after the start.
proc probe_hold_key {row mask t1 t2} {
	after time $t1 [list keymatrixdown $row $mask]
	after time $t2 [list keymatrixup $row $mask]
}

# A controller held from t1 to t2: every read of the given input port
# between those times has its result replaced. The value is patched into
# the register at the instruction after the IN, so this works whatever the
# port decoding, for IN A,(n) and IN r,(C).
# On the ColecoVision the same port reads the joystick or the keypad,
# chosen by the last write to $80-$9F (keypad) or $C0-$DF (joystick): a
# hold for one mode leaves reads in the other mode alone.
set ::probe_ports {}
set ::probe_mode {}
# On MSX the joysticks are read through PSG register 14, port 1 or 2 by
# bit 6 of register 15: modes psg1 and psg2 apply only to such reads.
set ::probe_psg_latch -1
proc probe_hold_port {port andmask ormask t1 t2 {mode {}}} {
	if {($mode eq {key} || $mode eq {joy}) && ![info exists ::probe_mode_wp]} {
		set ::probe_mode_wp [list \
			[debug set_watchpoint write_io {0x80 0x9F} {} {set ::probe_mode key}] \
			[debug set_watchpoint write_io {0xC0 0xDF} {} {set ::probe_mode joy}]]
	}
	if {($mode eq {psg1} || $mode eq {psg2}) && ![info exists ::probe_latch_wp]} {
		set ::probe_latch_wp [debug set_watchpoint write_io 0xA0 {} {set ::probe_psg_latch $::wp_last_value}]
	}
	set hold [incr ::probe_hold_count]
	after time $t1 [list probe_port_override $port $hold $andmask $ormask $mode]
	after time $t2 [list probe_port_release $port $hold]
}
# Holds on one port combine: each applies its masks in turn.
set ::probe_hold_count 0
proc probe_port_override {port hold andmask ormask mode} {
	dict set ::probe_ports $port $hold [list $andmask $ormask $mode]
	if {![info exists ::probe_port_wp($port)]} {
		set ::probe_port_wp($port) [debug set_watchpoint read_io $port {} [list probe_port_read $port]]
	}
}
proc probe_port_release {port hold} {
	dict unset ::probe_ports $port $hold
}
proc probe_port_read {port} {
	if {![dict exists $::probe_ports $port]} return
	set masks {}
	dict for {hold m} [dict get $::probe_ports $port] {
		lassign $m andmask ormask mode
		if {$mode eq {psg1} || $mode eq {psg2}} {
			if {$::probe_psg_latch != 14} continue
			set selected [expr {([debug read {PSG regs} 15] & 0x40) ? {psg2} : {psg1}}]
			if {$selected eq $mode} { lappend masks $andmask $ormask }
		} elseif {$mode eq {} || $mode eq $::probe_mode} {
			lappend masks $andmask $ormask
		}
	}
	if {$masks eq {}} return
	# While the port is read, reg PC points at IN A,(n) itself, but one
	# byte into IN r,(C) (past its ED prefix).
	set pc [reg PC]
	set b0 [peek $pc]
	set b1 [peek [expr {($pc + 1) & 0xFFFF}]]
	set prefix [peek [expr {($pc - 1) & 0xFFFF}]]
	if {$b0 == 0xDB} {
		set r A
		set pc [expr {($pc + 2) & 0xFFFF}]
	} elseif {$prefix == 0xED && ($b0 & 0xC7) == 0x40} {
		set r [lindex {B C D E H L F A} [expr {($b0 >> 3) & 7}]]
		set pc [expr {($pc + 1) & 0xFFFF}]
	} else {
		return
	}
	# A breakpoint after each IN instruction seen, kept for good; it patches
	# only right after that IN read the port.
	set ::probe_pending($pc) [list $r $masks]
	if {![info exists ::probe_patch_bp($pc)]} {
		set ::probe_patch_bp($pc) [debug set_bp $pc {} [list probe_patch_register $pc]]
	}
}
proc probe_patch_register {pc} {
	if {![info exists ::probe_pending($pc)]} return
	lassign $::probe_pending($pc) r masks
	unset ::probe_pending($pc)
	set v [reg $r]
	foreach {andmask ormask} $masks { set v [expr {($v & $andmask) | $ormask}] }
	reg $r $v
}

# A PNG of the screen: screenshots need the throttle on and two frames.
proc probe_screenshot {path} {
	set ::throttle on
	after frame [list after frame [list probe_screenshot_now $path]]
}
proc probe_screenshot_now {path} {
	screenshot -raw $path
	exit 0
}
