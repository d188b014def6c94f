#!/usr/bin/env bash
# Printing through CUPS. A CUPS daemon of our own (its folders, configuration and socket in
# the test's folder) with two PDF printers, one of them the system's default queue. The
# program's printer layer must offer both queues and its PDF file queue, choose the default
# queue, and a printed film data sheet must arrive there as a completed job. An instance of
# a queue ("queue/instance", made with lpoptions) as the default destination prints on its
# queue with the instance's options. A CUPS queue named "PDF-Datei" is offered beside the PDF
# file queue and prints on CUPS. A queue that refuses jobs must be reported as a failed print.
#
# Runs the print probe (tests/tools), the printer layer without the rest of the program.
# Needs root, as cupsd does; anywhere cupsd cannot start, the test says "skipped: ...".
set -euo pipefail

work=$(pwd)
root=$work/cups
queue=SpuloraPDF
cupsd_pid=

log_tail() {
    [ -f "$root/log/error_log" ] && grep -E '^[EW] ' "$root/log/error_log" | tail -n 20 >&2
    return 0
}
fail() {
    echo "FAIL: $*" >&2
    log_tail
    exit 1
}
skip() {
    echo "skipped: $*"
    exit 0
}
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

probe=${SPULORA_PRINT_PROBE:-$(dirname "$SPULORA_BIN")/../tests/tools/spulora_print_probe}
[ -x "$probe" ] || fail "the print probe is not built: $probe"
PATH=$PATH:/usr/sbin:/sbin
command -v cupsd >/dev/null || fail "cupsd is missing (scripts/deps installs cups)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || fail "the PDF printer driver is missing (printer-driver-cups-pdf)"

# Filters run as the unprivileged user lp: they must reach the temporary folder.
mkdir -p "$root"/{etc,spool,cache,state,log,tmp,out}
chmod 755 "$work" "$root" "$root"/{etc,spool,cache,state,log,out}
chmod 1777 "$root/tmp"

cat >"$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/tmp
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice Yes
SystemGroup $(id -gn)
CONF
cat >"$root/etc/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
DirtyCleanInterval 0
<Location />
  Order allow,deny
  Allow all
</Location>
CONF

export CUPS_SERVER=$root/cups.sock
# Client settings (lpoptions, instances) in the test's folder too, not in /etc/cups or ~.
export CUPS_SERVERROOT=$root/etc
export HOME=$root/home
mkdir -p "$HOME"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$root/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
cupsd_pid=$!
# lpstat -r exits with 0 also while the scheduler is not yet (or no longer) running: its
# text tells.
running() { LC_ALL=C lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }
for _ in $(seq 100); do
    running && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.2
done
if ! running; then
    why=$(cat "$root/log/cupsd.out" 2>/dev/null; log_tail 2>&1)
    skip "cupsd cannot run here (user $(id -un)): ${why:-no answer on its socket}"
fi

add_queue() { # name, output file, description
    lpadmin -p "$1" -E -v "file://$root/out/$2" -P "$ppd" -D "$3" \
        -o printer-error-policy=abort-job 2>/dev/null || fail "lpadmin cannot add $1"
}
# "Anderer" sorts first, so choosing the default is more than taking the first queue.
add_queue Anderer other.ps "Anderer Drucker"
add_queue "$queue" printed.ps "Spulora Testdrucker"
lpadmin -d "$queue" || fail "cannot make $queue the default"

# Waits until the queue (default: $queue) has no unfinished job; prints its completed jobs.
completed_jobs() {
    local name=${1:-$queue}
    for _ in $(seq 150); do
        [ -z "$(lpstat -W not-completed -o "$name")" ] && break
        sleep 0.2
    done
    # Shown on stderr too; not with tee /dev/stderr, which would empty a log file stderr
    # is written to.
    local jobs
    jobs=$(lpstat -W completed -o "$name")
    echo "$jobs" >&2
    echo "$jobs"
}

echo "--- queues offered"
list=$("$probe" list) || fail "the probe cannot list the queues"
echo "$list"
grep -qx $'1\tAnderer\tAnderer Drucker' <<<"$list" || fail "queue Anderer not offered"
grep -qx $'2\t'"$queue"$'\tSpulora Testdrucker' <<<"$list" || fail "queue $queue not offered"
grep -qx $'3\tAusgabe in PDF-Datei\tAusgabe in PDF-Datei' <<<"$list" ||
    fail "the PDF file queue is not offered"
grep -qx "default 2 $queue" <<<"$list" || fail "the default queue was not chosen"

echo "--- printing a data sheet on the default queue"
"$probe" sheet || fail "printing on $queue failed"
completed=$(completed_jobs)
[ "$(grep -c "^$queue-" <<<"$completed")" = 1 ] || fail "no completed job on $queue"
[ -s "$root/out/printed.ps" ] || fail "the printer wrote nothing"
grep -aq '^%%Title: (Spulora)' "$root/out/printed.ps" || fail "the printed job is not ours"
[ ! -e "$root/out/other.ps" ] || fail "the job went to the other queue"

# The document as CUPS received it: the data sheet's texts.
document=$(ls "$root"/spool/d*-001 2>/dev/null | head -n 1)
[ -n "$document" ] || fail "CUPS kept no job document"
text=$(pdftotext -layout "$document" -) || fail "the job document is no PDF"
for expected in "Kassetten-Nummer:" "Filmtitel:" "Metropolis" "Brigitte Helm *(Maria)*" \
    "Gustav Fröhlich (Freder)" "Jahr:" "1927"; do
    grep -qF -- "$expected" <<<"$text" || fail "\"$expected\" is not in the printed sheet"
done

echo "--- printing a table of 200 rows on the default queue"
"$probe" table || fail "printing the table on $queue failed"
completed=$(completed_jobs)
[ "$(grep -c "^$queue-" <<<"$completed")" = 2 ] || fail "the table job did not complete"
document=$(ls "$root"/spool/d*-001 | tail -n 1)
pdfinfo "$document" | grep -q '^Pages: *4$' || fail "the table is not on 4 pages"
text=$(pdftotext -layout "$document" - | tr -d '\f') || fail "the table document is no PDF"
for expected in "1 1001 Film 1" "58 1058 Film 58" "59 1059 Film 59" "200 1200 Film 200"; do
    grep -qE -- "^ *${expected// / +} *$" <<<"$text" || fail "\"$expected\" is not a printed row"
done

echo "--- an instance of the queue as the default destination"
instance="$queue/duplex"
lpoptions -p "$instance" -o sides=two-sided-long-edge >/dev/null || fail "cannot make $instance"
lpoptions -d "$instance" >/dev/null || fail "cannot make $instance the default"
list=$("$probe" list) || fail "the probe cannot list the queues"
echo "$list"
index=$(awk -F'\t' -v q="$instance" '$2 == q { print $1 }' <<<"$list")
[ -n "$index" ] || fail "the instance $instance is not offered"
grep -qx "default $index $instance" <<<"$list" || fail "the instance was not chosen as default"
"$probe" sheet || fail "printing on $instance failed"
completed=$(completed_jobs)
[ "$(grep -c "^$queue-" <<<"$completed")" = 3 ] || fail "the instance's job did not complete"
# The job's attributes, as the scheduler keeps them, carry the instance's option. The scheduler
# writes its control files shortly after the job's state changes.
control=$(ls "$root"/spool/c* | sort | tail -n 1)
for _ in $(seq 150); do
    grep -aq two-sided-long-edge "$control" && break
    sleep 0.2
done
grep -aq two-sided-long-edge "$control" || fail "the job lacks the instance's option"

echo "--- a CUPS queue named PDF-Datei beside the PDF file queue"
add_queue PDF-Datei pdf-datei.ps "PDF-Datei"
lpoptions -d PDF-Datei >/dev/null || fail "cannot make PDF-Datei the default"
list=$("$probe" list) || fail "the probe cannot list the queues"
echo "$list"
cups_index=$(awk -F'\t' '$2 == "PDF-Datei" { print $1 }' <<<"$list")
[ -n "$cups_index" ] || fail "the CUPS queue PDF-Datei is not offered"
grep -q $'\tAusgabe in PDF-Datei\tAusgabe in PDF-Datei$' <<<"$list" ||
    fail "the PDF file queue is hidden by the CUPS queue PDF-Datei"
grep -qx "default $cups_index PDF-Datei" <<<"$list" || fail "the CUPS queue PDF-Datei is not chosen"
"$probe" sheet || fail "printing on the CUPS queue PDF-Datei failed"
[ "$(completed_jobs PDF-Datei | grep -c '^PDF-Datei-')" = 1 ] ||
    fail "the job did not reach the CUPS queue PDF-Datei"
[ -s "$root/out/pdf-datei.ps" ] || fail "the CUPS queue PDF-Datei printed nothing"

echo "--- a queue that refuses jobs"
lpoptions -d "$instance" >/dev/null || fail "cannot make $instance the default again"
cupsreject "$queue"
if "$probe" sheet 2>"$root/log/refused.txt"; then
    fail "a refused job was reported as printed"
fi
grep -q "not accepting jobs" "$root/log/refused.txt" || fail "no reason for the refused job"
cat "$root/log/refused.txt"

echo "passed"
