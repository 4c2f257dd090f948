// The program's command line from the page's address: each "arg" parameter
// in order (home_stage_frames.html?arg=--window).
Module['arguments'] = new URLSearchParams(location.search).getAll('arg');
