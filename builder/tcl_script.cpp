// The openMSX script beside the ROM: the line table and the symbols it needs,
// then the commands bas_break, bas_where and bas_peek.
#include "builder.h"

namespace builder {

namespace {

// The commands; the data in namespace bas comes first. On MSX the cartridge
// is told apart from the BIOS by its slot; in a switched bank a breakpoint
// holds only while the mapper shows that bank.
constexpr const char* commands = R"TCL(
proc bas::cartridge {} {
    variable rom
    variable device
    if {$device ne ""} { return $device }
    foreach name [machine_info device] {
        if {[catch {machine_info device $name} info]} continue
        if {[dict exists $info filename] && [file tail [dict get $info filename]] eq $rom} {
            set device $name
            return $name
        }
    }
    if {![catch {carta} text] && [regexp {^carta: (.+)$} $text -> name]} {
        set device [lindex $name 0]
        return $device
    }
    error "no cartridge $rom in this machine"
}

proc bas::slot {} {
    variable slot
    if {$slot ne ""} { return $slot }
    set dev [bas::cartridge]
    for {set ps 0} {$ps < 4} {incr ps} {
        set subs [expr {[machine_info issubslotted $ps] ? {0 1 2 3} : {X}}]
        foreach ss $subs {
            set query [expr {$ss eq "X" ? 0 : $ss}]
            if {[lsearch -exact [machine_info slot $ps $query 1] $dev] >= 0} {
                set slot [list $ps $ss]
                return $slot
            }
        }
    }
    error "cartridge $dev not found in any slot"
}

# The breakpoint condition of code at addr in physical bank bank (-1: fixed).
proc bas::condition {bank addr} {
    variable machine
    if {$machine eq "msx"} {
        lassign [bas::slot] ps ss
        if {$bank < 0} { return "\[pc_in_slot $ps $ss\]" }
        return "\[pc_in_slot $ps $ss $bank\]"
    }
    if {$bank < 0 || $machine eq "sg1000"} { return "" }
    return "\[debug read {[bas::cartridge] romblocks} $addr\] == $bank"
}

# The physical bank of the cartridge at PC, -1 where no bank switches, or
# "" when PC is not in the cartridge.
proc bas::bank_at {pc} {
    variable machine
    variable banked
    if {$machine eq "msx"} {
        lassign [bas::slot] ps ss
        if {![pc_in_slot $ps $ss]} { return "" }
    }
    if {!$banked || $machine eq "sg1000"} { return -1 }
    return [debug read "[bas::cartridge] romblocks" $pc]
}

proc bas::file_numbers {file} {
    variable files
    set found {}
    foreach {number path} $files {
        if {$path eq $file} { lappend found $number }
    }
    if {$found eq {}} {
        foreach {number path} $files {
            if {[file tail $path] eq [file tail $file]} { lappend found $number }
        }
    }
    if {$found eq {}} {
        error "$file is not a file of this program: [dict values $files]"
    }
    return $found
}

set_help_text bas_break {bas_break FILE LINE: stop when the code of that BASIC line starts.
Returns the breakpoint ids (debug remove_bp ID removes one).}
proc bas_break {file line} {
    set ids {}
    foreach number [bas::file_numbers $file] {
        foreach entry $bas::lines {
            lassign $entry f l addr bank
            if {$f == $number && $l == $line} {
                lappend ids [debug set_bp $addr [bas::condition $bank $addr]]
            }
        }
    }
    if {$ids eq {}} { error "no line $line in $file" }
    return $ids
}

set_help_text bas_where {bas_where: the BASIC file and line whose code the CPU is running.}
proc bas_where {} {
    set pc [reg PC]
    set here [bas::bank_at $pc]
    set best {}
    set best_addr -1
    if {$here ne ""} {
        foreach entry $bas::lines {
            lassign $entry f l addr bank
            if {$addr > $pc || $addr < $best_addr} continue
            if {$bank >= 0 && ($bank != $here || ($addr >> 14) != ($pc >> 14))} continue
            set best $entry
            set best_addr $addr
        }
    }
    if {$best ne {}} {
        set bank [lindex $best 3]
        if {[dict exists $bas::ends $bank] && $pc >= [dict get $bas::ends $bank]} { set best {} }
    }
    if {$best eq {}} {
        return [format "PC \$%04X is not in the code of a BASIC line" $pc]
    }
    lassign $best f l
    return "[dict get $bas::files $f]:$l"
}

set_help_text bas_peek {bas_peek NAME [INDEX]: the value of a BASIC variable (#NAME: 16 bits),
or with INDEX of an element of a DIM array.}
proc bas_peek {name {index ""}} {
    set key [string toupper $name]
    set table [expr {$index eq "" ? $bas::variables : $bas::arrays}]
    if {![dict exists $table $key]} { error "no variable $name in this program" }
    set addr [dict get $table $key]
    set wide [string match #* $key]
    if {$index ne ""} { set addr [expr {$addr + $index * ($wide ? 2 : 1)}] }
    if {$wide} { return [peek16 $addr] }
    return [peek $addr]
}
)TCL";

// Only the low 16 bits are kept, so hex4 yields exactly four digits: 0x1C000 is written as 0xC000.
// The 0x prefix makes Tcl's expressions take the text as a number, which the comparisons with PC
// in bas_where rely on.
std::string hex_value(std::uint32_t value)
{
    return "0x" + hex4(value & 0xffff);
}

// Names of user variables and arrays, without the compiler's prefix.
std::string symbol_table(const Symbols& symbols, std::string_view prefix)
{
    // The result is the body of a Tcl dict, one key and value per line. read_symbols stores names
    // in upper case and bas_peek upper-cases what the user types, so the keys match without regard
    // to case.
    std::string out;
    // The size test is strict, so a symbol that is nothing but the prefix does not produce an
    // empty key. With the prefix BRV_, a symbol BRV_SCORE of 0xE010 becomes "SCORE" 0xE010.
    for (const auto& [name, value] : symbols)
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
            out += "        " + tcl_quote(name.substr(prefix.size())) + " " + hex_value(value) + "\n";
    return out;
}

}  // namespace

// Inside Tcl quotes these five characters would end the string or start a substitution, so each
// gets a backslash: a$b[1] is written as "a\$b\[1\]". Tcl undoes the escapes when it runs the
// command, as for rom, or when it takes a braced list apart, as for files.
std::string tcl_quote(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"' || c == '$' || c == '[' || c == ']')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Writes the data first, as variables of namespace bas, and appends the fixed commands. The two
// halves meet only through the variable names and the order of the fields in each list, so a
// change to either here needs the same change in the Tcl text.
std::string tcl_script_text(const AssemblyInfo& info, const std::vector<MappedLine>& lines,
                            const Symbols& symbols, const Machine& m, std::size_t rom_size,
                            const std::string& rom_name)
{
    std::string text = "# openMSX commands for " + rom_name + ", made by brelvik-build.\n"
        "# Load with openmsx -script, or in the console: source FILE\n"
        "#   bas_break FILE LINE   stop where that BASIC line's code starts\n"
        "#   bas_where             the BASIC file:line the CPU is in\n"
        "#   bas_peek NAME [INDEX] a variable (#NAME: 16 bits) or an array element\n"
        "namespace eval bas {\n";
    // The commands compare this word with msx and sg1000. With msx a breakpoint is tied to the
    // cartridge's slot, with sg1000 it gets no condition, and with another machine a switched bank
    // is checked through the mapper's romblocks.
    text += std::string("    variable machine ") + m.option + "\n";
    // With 0 here bas::bank_at answers -1 without reading the mapper.
    text += "    variable banked " + std::to_string(info.banked ? 1 : 0) + "\n";
    text += "    variable rom " + tcl_quote(rom_name) + "\n";
    // Both start empty and are filled by the first successful bas::cartridge and bas::slot calls.
    // Loading the script therefore looks up no cartridge, and later calls reuse the answer.
    text += "    variable device {}\n    variable slot {}\n";
    // A flat list of number and path, which the commands read both pairwise with foreach and as a
    // dict. The numbers are the ones the entries of lines refer to.
    text += "    variable files {\n";
    for (const SourceFile& file : info.files)
        text += "        " + std::to_string(file.number) + " " + tcl_quote(file.path) + "\n";
    text += "    }\n    # file, line, address, physical bank (-1: not switched)\n    variable lines {\n";
    // Each entry is a nested list that bas_break and bas_where unpack by position. bas_where keeps
    // the highest address not above PC, so entries at 0x4010 and 0x4020 with PC at 0x4018 give the
    // first. Of entries with equal addresses the later one wins, so the order of lines matters.
    for (const MappedLine& l : lines)
        text += "        {" + std::to_string(l.code->file) + " " + std::to_string(l.code->line) + " "
            + hex_value(l.address) + " " + std::to_string(l.physical_bank) + "}\n";
    text += "    }\n    # where the code ends, by physical bank\n    variable ends {\n";
    // Bank 0 gets the key -1, the value that marks unswitched code in lines, and a higher bank
    // gets its physical number. bas_where looks up the end by the bank of the line it found, and
    // reports no BASIC line when PC is at or past it.
    for (const CodeEnd& end : code_ends(info, symbols))
        text += "        " + std::to_string(end.bank > 0 ? physical_bank(m, end.bank, rom_size) : -1) + " "
            + hex_value(end.address) + "\n";
    // Variables and arrays get separate tables because bas_peek picks one by whether an index was
    // given. A key that begins with # has 16-bit elements: an array #T at 0xE100 with index 3 is
    // read at 0xE106.
    text += "    }\n    variable variables {\n" + symbol_table(symbols, "BRV_");
    text += "    }\n    variable arrays {\n" + symbol_table(symbols, "ARRAY_") + "    }\n}\n";
    // The commands must come after the data: Tcl refuses to define a proc such as bas::cartridge
    // until the namespace eval above has created its namespace.
    return text + commands;
}

}  // namespace builder
