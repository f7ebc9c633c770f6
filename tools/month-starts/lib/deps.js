'use strict';
// The two ephemeris libraries, installed by `npm ci` in tools/month-starts.
// Without them every entry point stops here with the one thing to do.

const fs = require('fs');
const path = require('path');

const folder = path.join(__dirname, '..');
for (const name of ['astronomy-engine', 'astronomia']) {
  if (!fs.existsSync(path.join(folder, 'node_modules', name, 'package.json'))) {
    throw new Error(`tools/month-starts/node_modules/${name} is missing: run \`npm ci\` in tools/month-starts`);
  }
}
