# Sourced by the shell tests (and the parallel build benchmark): a private copy of the staged host
# in $work/host and an empty project in $work/p, run with qv ARGS... from the project folder.
# Needs $stage (the staged tree), $run (the build's Wine runner) and $work (a fresh folder);
# QV names another program of $work/host to run instead of qvhost.exe.
make_private_host() {
  mkdir -p "$work/host/plugins" "$work/host/opt" "$work/p/src"
  cp "$stage/qvhost.exe" "$work/host/"
  cp "$stage/plugins/Ostrevin.dll" "$work/host/plugins/"
  cp "$stage/opt/Halvern.dll" "$work/host/opt/"
  cat > "$work/p/p.qvproj" <<'PROJECT'
<?xml version="1.0" encoding="UTF-8"?>
<QuorvaneHostProject version="1">
  <QuorvaneProject><Configurations/><Files/></QuorvaneProject>
</QuorvaneHostProject>
PROJECT
}

qv() { (cd "$work/p" && "$run" "$work/host/${QV:-qvhost.exe}" "$@"); }
